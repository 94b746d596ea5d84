// An instance: one placement of an assembly or a part.
#pragma once

#include "Base_Macros.hxx"
#include "ModelData_SceneGraphElement.hxx"
#include "ModelData_Transformation.hxx"

namespace morva {

class ModelData_InstanceImpl;

class MORVACORE_EXPORT ModelData_Instance : public ModelData_SceneGraphElement
{
public:
    ~ModelData_Instance() override;
    //! A null instance.
    ModelData_Instance() = default;
    //! A new instance of nothing yet, at the identity.
    explicit ModelData_Instance(const Base_UTF16String& name);
    ModelData_Instance(const ModelData_SceneGraphElement& reference, const Base_UTF16String& name);
    static ModelData_Instance Cast(const ModelData_SceneGraphElement& element);

    //! The element placed; null when none or the instance is null.
    ModelData_SceneGraphElement Reference() const;
    void SetReference(const ModelData_SceneGraphElement& reference);

    //! The identity for a null instance.
    ModelData_Transformation Transformation() const;
    void SetTransformation(const ModelData_Transformation& transformation);

    ModelData_InstanceImpl* InstanceImpl() const noexcept;
};

} // namespace morva
