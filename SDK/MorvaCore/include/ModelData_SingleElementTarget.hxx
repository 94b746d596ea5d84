// A target that wraps one existing element.
#pragma once

#include "Base_Macros.hxx"
#include "ModelData_ElementTarget.hxx"

namespace morva {

// ConnectingElement returns the handle stored at construction, so no element is created on demand,
// and a null element passed in comes back as null.
class MORVACORE_EXPORT ModelData_SingleElementTarget : public ModelData_ElementTarget
{
public:
    explicit ModelData_SingleElementTarget(const ModelData_SceneGraphElement& element) : myElement(element) {}
    ~ModelData_SingleElementTarget() override;

    ModelData_SceneGraphElement ConnectingElement() const override { return myElement; }

    DEFINE_STANDARD_RTTI_INLINE(ModelData_SingleElementTarget, ModelData_ElementTarget)

private:
    ModelData_SceneGraphElement myElement;
};

} // namespace morva
