/*
 * Implements a scene graph node that places another element: it keeps a reference to that element
 * and a transformation. Both live in a shared object which Cast passes on, so every handle to the
 * instance sees the same edits. Access without that object gives default values or does nothing.
 */
#include "ModelData_Instance.hxx"

#include "ModelData_InstanceImpl.hxx"

namespace morva {

ModelData_InstanceImpl::~ModelData_InstanceImpl() = default;

ModelData_Instance::ModelData_Instance(const Base_UTF16String& name)
    : ModelData_SceneGraphElement(std::make_shared<ModelData_InstanceImpl>())
{
    SetName(name);
}

ModelData_Instance::ModelData_Instance(const ModelData_SceneGraphElement& reference, const Base_UTF16String& name)
    : ModelData_Instance(name)
{
    // Runs after the delegated constructor, which has already created the object that stores the
    // reference.
    SetReference(reference);
}

ModelData_Instance ModelData_Instance::Cast(const ModelData_SceneGraphElement& element)
{
    ModelData_Instance result;
    // Only an instance object may be attached, since the accessors treat it as
    // ModelData_InstanceImpl. Otherwise the default-constructed result is returned.
    if (element.IsInstance()) {
        result.SetImpl(element.SharedImpl());
    }
    return result;
}

ModelData_SceneGraphElement ModelData_Instance::Reference() const
{
    const auto* impl = InstanceImpl();
    return impl ? impl->Reference() : ModelData_SceneGraphElement();
}

void ModelData_Instance::SetReference(const ModelData_SceneGraphElement& reference)
{
    if (auto* impl = InstanceImpl()) {
        impl->Reference() = reference;
    }
}

ModelData_Transformation ModelData_Instance::Transformation() const
{
    const auto* impl = InstanceImpl();
    return impl ? impl->Transformation() : ModelData_Transformation();
}

void ModelData_Instance::SetTransformation(const ModelData_Transformation& transformation)
{
    if (auto* impl = InstanceImpl()) {
        impl->SetTransformation(transformation);
    }
}

ModelData_InstanceImpl* ModelData_Instance::InstanceImpl() const noexcept
{
    return ImplAs<ModelData_InstanceImpl>();
}

ModelData_Instance::~ModelData_Instance() = default;

} // namespace morva
