#include "DWGModelG_DimensionArrowheads.hxx"

#include <cstddef>

#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Dimension.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Solid.hxx"

namespace morva::internal {

namespace {

//! The standard arrowhead blocks, in the order of the arrow kinds 1 to 19.
const char* const kArrowheadBlocks[] = {
    "_ClosedFilled", "_ClosedBlank", "_Closed",     "_Dot",     "_ArchTick", "_Oblique", "_Open",
    "_Origin",       "_Origin2",     "_Open90",     "_Open30",  "_DotSmall", "_DotBlank", "_Small",
    "_BoxBlank",     "_BoxFilled",   "_DatumBlank", "_DatumFilled", "_Integral",
};
static_assert(sizeof(kArrowheadBlocks) / sizeof(kArrowheadBlocks[0]) == 19, "one name per arrow kind 1 to 19");

std::unordered_map<std::string, ModelData_DrawingArrowType> BuildArrowTypeMap()
{
    std::unordered_map<std::string, ModelData_DrawingArrowType> map;
    // First the names as AutoCAD writes them, then without the underscore;
    // a name met twice keeps its first kind.
    for (int group = 0; group < 2; ++group) {
        for (std::size_t i = 0; i < 19; ++i) {
            const std::string name = group == 0 ? kArrowheadBlocks[i] : kArrowheadBlocks[i] + 1;
            map.emplace(name, static_cast<ModelData_DrawingArrowType>(i + 1));
        }
    }
    return map;
}

} // namespace

const std::unordered_map<std::string, ModelData_DrawingArrowType>& DWGModelG_ArrowTypeByBlockName()
{
    static const std::unordered_map<std::string, ModelData_DrawingArrowType> map = BuildArrowTypeMap();
    return map;
}

DWGBase_Vector<ModelData_DrawingArrowType> DWGModelG_CollectDimensionArrowheads(const DWGSchema_Dimension& dimension)
{
    DWGBase_Vector<ModelData_DrawingArrowType> types;
    if (dimension.block) {
        const auto& byName = DWGModelG_ArrowTypeByBlockName();
        for (const DWGSchema_Object* child : dimension.block->children) {
            if (const auto* insert = dynamic_cast<const DWGSchema_Insert*>(child)) {
                if (!insert->blockHeader) {
                    continue;
                }
                const DWGBase_String& name = insert->blockHeader->name;
                const auto found = byName.find(std::string(name.data(), name.size()));
                types.push_back(found != byName.end() ? found->second : ModelData_DAT_ClosedFilled);
            } else if (dynamic_cast<const DWGSchema_Solid*>(child)) {
                types.push_back(ModelData_DAT_ClosedFilled);
            }
        }
    }
    while (types.size() < 2) {
        types.push_back(ModelData_DAT_None);
    }
    return types;
}

} // namespace morva::internal
