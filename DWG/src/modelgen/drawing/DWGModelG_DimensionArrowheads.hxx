// The arrowheads of a dimension, recognised from what its drawn block holds:
// an insert of one of the standard arrowhead blocks gives that block's arrow
// kind, a filled solid the closed filled arrow.
#pragma once

#include <string>
#include <unordered_map>

#include <ModelData_DrawingArrowType.hxx>

#include "DWGBase_Types.hxx"

namespace morva::internal {

class DWGSchema_Dimension;

//! The standard arrowhead block names (exact, case-sensitive) and their
//! arrow kinds: the names as AutoCAD writes them ("_ArchTick") and the same
//! names without the leading underscore. Built on first use and kept until
//! the library unloads.
const std::unordered_map<std::string, ModelData_DrawingArrowType>& DWGModelG_ArrowTypeByBlockName();

//! The arrow kind of each arrowhead of the dimension's block, in block order:
//! an insert of a block gives the kind its name maps to (closed filled for
//! any other name), a solid gives closed filled; other entities are skipped.
//! Padded with ModelData_DAT_None to at least two entries.
DWGBase_Vector<ModelData_DrawingArrowType> DWGModelG_CollectDimensionArrowheads(const DWGSchema_Dimension& dimension);

} // namespace morva::internal
