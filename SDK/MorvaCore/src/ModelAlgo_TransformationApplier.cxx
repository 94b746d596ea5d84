#include "ModelAlgo_TransformationApplier.hxx"

#include "ModelData_BRepBuilders.hxx"

namespace morva {

ModelData_Shape ModelAlgo_TransformationApplier::Transform(const ModelData_Shape& shape,
                                                           const ModelData_Transformation& transformation)
{
    if (shape.IsNull() || transformation.IsIdentity()) {
        return shape;
    }
    static const auto theTransform =
        ModelData_BRepBuilders::Entry<ModelData_BRepBuilders::Transform>(ModelData_BRepBuilders::kTransform);
    ModelData_Shape result;
    if (theTransform) {
        theTransform(shape, transformation, result);
    }
    return result;
}

} // namespace morva
