#include "ModelData_SceneGraphElement.hxx"

#include "ModelData_AssemblyImpl.hxx"
#include "ModelData_InstanceImpl.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PartImpl.hxx"

namespace morva {

ModelData_SceneGraphElementImpl::~ModelData_SceneGraphElementImpl() = default;

ModelData_SceneGraphElement::ModelData_SceneGraphElement(std::shared_ptr<ModelData_SceneGraphElementImpl> impl)
    : ModelData_BaseObject(std::move(impl))
{
}

void ModelData_SceneGraphElement::SetAppearance(const ModelData_Appearance& appearance)
{
    if (auto* impl = ImplAs<ModelData_SceneGraphElementImpl>()) {
        impl->SetAppearance(appearance);
    }
}

ModelData_Appearance ModelData_SceneGraphElement::Appearance() const
{
    const auto* impl = ImplAs<ModelData_SceneGraphElementImpl>();
    return impl ? impl->Appearance() : ModelData_Appearance();
}

bool ModelData_SceneGraphElement::IsAssembly() const noexcept
{
    return ImplAs<ModelData_AssemblyImpl>() != nullptr;
}

bool ModelData_SceneGraphElement::IsInstance() const noexcept
{
    return ImplAs<ModelData_InstanceImpl>() != nullptr;
}

bool ModelData_SceneGraphElement::IsPart() const noexcept
{
    return ImplAs<ModelData_PartImpl>() != nullptr;
}

ModelData_SceneGraphElement::~ModelData_SceneGraphElement() = default;

} // namespace morva
