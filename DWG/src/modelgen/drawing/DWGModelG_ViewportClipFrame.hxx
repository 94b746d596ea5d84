// The outline of a viewport as a clip frame, and the two operations that
// the viewport projection runs against it: classifying an element's box and
// cutting a curve into the pieces inside.
#pragma once

#include <array>

#include <Bnd_Box2d.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <ModelData_Curve2d.hxx>
#include <gp_Pnt2d.hxx>

#include "DWGBase_Types.hxx"

namespace morva::internal {

struct ViewportClipFrame
{
    //! The sides, in the order of the sides array.
    enum Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    //! Where an element's box lies against the frame.
    enum Classification { Inside = 0, Partial = 1, Outside = 2 };

    //! The frame's box, without gap.
    Bnd_Box2d box;
    //! The middle of the box; set on view frames only.
    bool hasCentre = false;
    gp_Pnt2d centre;
    //! Top (xmin, ymax)→(xmax, ymax), bottom (xmin, ymin)→(xmax, ymin), left
    //! (xmin, ymin)→(xmin, ymax), right (xmax, ymin)→(xmax, ymax). A side of
    //! zero length (a flat box) is null.
    std::array<Handle(Geom2d_TrimmedCurve), 4> sides;
};

//! The frame of the box with its sides; with its centre when withCentre.
ViewportClipFrame MakeClipBoxSides(const Bnd_Box2d& box, bool withCentre = true);

//! Where the element box (in the frame's coordinates before the twist)
//! lies: without twist (|twist| < 1e-7) by its corners and, for a box that
//! is partly out, by the share of its area inside against 1 − threshold;
//! with twist by the corners turned counter-clockwise by twist about the
//! frame's centre and the crossings of the turned box's edges with the sides.
//! A void box, or a void frame, is outside.
ViewportClipFrame::Classification ClassifyCurveBox(const ViewportClipFrame& frame, const Bnd_Box2d& elementBox,
                                                   double twist, double threshold);

//! The pieces of the curve inside the frame's box, in parameter order;
//! the whole curve when it crosses no side and starts inside; empty when it
//! lies outside.
DWGBase_Vector<ModelData_Curve2d> ClipCurveToBox(const ViewportClipFrame& frame, const ModelData_Curve2d& curve);

} // namespace morva::internal
