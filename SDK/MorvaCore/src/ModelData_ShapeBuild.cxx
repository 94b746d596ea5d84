// The compounds and explorations of B-rep shapes, built in MorvaCoreBRep, the
// library that links Open CASCADE's B-rep library.
#include <type_traits>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "ModelData_BRepBuilders.hxx"
#include "ModelData_Shape.hxx"

namespace morva {

extern "C" MORVACORE_EXPORT void MorvaCoreBRep_Compound(const std::vector<ModelData_Shape>& bodies,
                                                        ModelData_Shape& result)
{
    static_assert(std::is_same_v<decltype(&MorvaCoreBRep_Compound), ModelData_BRepBuilders::Compound>);
    TopoDS_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const ModelData_Shape& body : bodies) {
        if (!body.IsNull()) {
            builder.Add(compound, body.Data());
        }
    }
    result = ModelData_Shape(compound);
}

extern "C" MORVACORE_EXPORT void MorvaCoreBRep_Subshapes(const ModelData_Shape& shape,
                                                         std::vector<ModelData_Shape>& subshapes)
{
    static_assert(std::is_same_v<decltype(&MorvaCoreBRep_Subshapes), ModelData_BRepBuilders::Subshapes>);
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape.Data(), map, /*cumOri*/ Standard_False, /*cumLoc*/ Standard_True);
    subshapes.reserve(subshapes.size() + static_cast<std::size_t>(map.Extent()));
    for (int i = 1; i <= map.Extent(); ++i) {
        subshapes.emplace_back(map(i));
    }
}

} // namespace morva
