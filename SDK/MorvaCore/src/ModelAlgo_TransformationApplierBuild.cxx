// The transformed copies of ModelAlgo_TransformationApplier, built in
// MorvaCoreBRep, the library that links Open CASCADE's modelling algorithms.
#include <type_traits>

#include <BRepBuilderAPI_Transform.hxx>
#include <Standard_Failure.hxx>

#include "ModelData_BRepBuilders.hxx"
#include "ModelData_Shape.hxx"
#include "ModelData_Transformation.hxx"

namespace morva {

extern "C" MORVACORE_EXPORT void MorvaCoreBRep_Transform(const ModelData_Shape& shape,
                                                         const ModelData_Transformation& transformation,
                                                         ModelData_Shape& result)
{
    static_assert(std::is_same_v<decltype(&MorvaCoreBRep_Transform), ModelData_BRepBuilders::Transform>);
    // A shape Open CASCADE cannot transform is no shape, as when it reports
    // that it is not done; nothing is thrown across the library's entry.
    try {
        BRepBuilderAPI_Transform transform(shape.Data(), transformation.Data(), /*copy*/ Standard_True);
        result = transform.IsDone() ? ModelData_Shape(transform.Shape()) : ModelData_Shape();
    } catch (const Standard_Failure&) {
        result = ModelData_Shape();
    }
}

} // namespace morva
