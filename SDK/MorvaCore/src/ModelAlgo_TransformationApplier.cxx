#include "ModelAlgo_TransformationApplier.hxx"

#include <BRepBuilderAPI_Transform.hxx>

namespace morva {

ModelData_Shape ModelAlgo_TransformationApplier::Transform(const ModelData_Shape& shape,
                                                           const ModelData_Transformation& transformation)
{
    if (shape.IsNull() || transformation.IsIdentity()) {
        return shape;
    }
    BRepBuilderAPI_Transform transform(shape.Data(), transformation.Data(), /*copy*/ Standard_True);
    if (!transform.IsDone()) {
        return ModelData_Shape();
    }
    return ModelData_Shape(transform.Shape());
}

} // namespace morva
