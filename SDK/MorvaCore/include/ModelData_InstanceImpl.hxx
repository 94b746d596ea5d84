// The shared object of an instance: the element it places and how.
#pragma once

#include "Base_Macros.hxx"
#include "ModelData_SceneGraphElement.hxx"
#include "ModelData_Transformation.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_InstanceImpl : public ModelData_SceneGraphElementImpl
{
public:
    ~ModelData_InstanceImpl() override;

    //! The element placed; null when none. Open to change in place.
    ModelData_SceneGraphElement& Reference() noexcept { return myReference; }
    const ModelData_SceneGraphElement& Reference() const noexcept { return myReference; }

    const ModelData_Transformation& Transformation() const noexcept { return myTransformation; }
    void SetTransformation(const ModelData_Transformation& transformation) { myTransformation = transformation; }

private:
    ModelData_SceneGraphElement myReference;
    ModelData_Transformation myTransformation;
};

} // namespace morva
