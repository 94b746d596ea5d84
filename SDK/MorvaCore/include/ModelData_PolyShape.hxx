// Base of the polygonal shapes that a polygonal representation holds.
#pragma once

#include <memory>

#include "Base_Macros.hxx"
#include "ModelData_BaseObject.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_PolyShapeImpl : public ModelData_BaseObjectImpl
{
public:
    ~ModelData_PolyShapeImpl() override;
};

class MORVACORE_EXPORT ModelData_PolyShape : public ModelData_BaseObject
{
public:
    ~ModelData_PolyShape() override;
    //! A null shape.
    ModelData_PolyShape() = default;
    explicit ModelData_PolyShape(std::shared_ptr<ModelData_PolyShapeImpl> impl);
};

} // namespace morva
