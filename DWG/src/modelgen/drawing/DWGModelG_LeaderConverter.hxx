// Leaders and multileaders as drawing leaders: their leader lines become
// branches (polylines or interpolated splines), a landing becomes the
// contents geometry, and a multileader's label becomes the leader's text.
// Coordinates are multiplied by the length scale s.
#pragma once

#include <ModelData_DrawingLeader.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_XY.hxx>

#include "DWGBase_Types.hxx"
#include "DWGGGeom_CodePageRepair.hxx"
#include "DWGModelG_Transform2d.hxx"

namespace morva::internal {

class DWGSchema_Leader;
class DWGSchema_MLeader;

//! The leader's path as one branch, reversed so that it starts at the
//! annotation end. A straight path whose last segment is steeper than 15.5
//! degrees from the horizontal gets a landing of 2.5 drawing units along
//! the hook-line side, and its branch starts at the landing's end. Paths of
//! other kinds, and paths of fewer than two points, give no geometry.
ModelData_DrawingLeader ConvertLeader(const DWGSchema_Leader& leader, double s);

//! One branch per leader line of every root, starting at the root's
//! connection point (dog-leg) or the landing's end; the landing of a
//! horizontally attached dog-leg root; the label text, its format codes
//! parsed and read in the drawing's code page, at the text location.
ModelData_DrawingLeader ConvertMLeader(const DWGSchema_MLeader& leader, double s,
                                       uint16_t codePage = DWGCodePage::kUndefined);

//! Maps every curve of the leader's curve sets and its text in place;
//! nothing for the identity.
void TransformDrawingLeader(ModelData_DrawingLeader& leader, const Transform2d& t);

//! The points as an Open CASCADE array numbered from 1; null for no points.
Handle(TColgp_HArray1OfPnt2d) MakePointArray2d(const DWGBase_Vector<gp_XY>& points);

} // namespace morva::internal
