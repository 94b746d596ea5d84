// An assembly: a named group of instances of other assemblies and parts.
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_SceneGraphElement.hxx"
#include "ModelData_Transformation.hxx"

namespace morva {

class ModelData_AssemblyImpl;

class MORVACORE_EXPORT ModelData_Assembly : public ModelData_SceneGraphElement
{
public:
    ~ModelData_Assembly() override;
    //! A null assembly.
    ModelData_Assembly() = default;
    explicit ModelData_Assembly(const Base_UTF16String& name);
    //! The same object seen as an assembly; null when the element is no assembly.
    static ModelData_Assembly Cast(const ModelData_SceneGraphElement& element);

    //! Adds an instance of element placed by transformation and returns it.
    ModelData_Instance AddInstance(const ModelData_SceneGraphElement& element,
                                   const ModelData_Transformation& transformation = ModelData_Transformation(),
                                   const Base_UTF16String& name = Base_UTF16String());
    //! Adds an existing instance as the last child.
    void AddInstance(const ModelData_Instance& instance);

    std::size_t NumberOfInstances() const noexcept;
    //! The child instances; empty for a null assembly.
    const std::vector<ModelData_Instance>& Instances() const noexcept;

    ModelData_AssemblyImpl* AssemblyImpl() const noexcept;
};

} // namespace morva
