#include "ModelData_Assembly.hxx"

#include "ModelData_AssemblyImpl.hxx"

namespace morva {

ModelData_AssemblyImpl::~ModelData_AssemblyImpl() = default;

ModelData_Assembly::ModelData_Assembly(const Base_UTF16String& name)
    : ModelData_SceneGraphElement(std::make_shared<ModelData_AssemblyImpl>())
{
    SetName(name);
}

ModelData_Assembly ModelData_Assembly::Cast(const ModelData_SceneGraphElement& element)
{
    ModelData_Assembly result;
    if (element.IsAssembly()) {
        result.SetImpl(element.SharedImpl());
    }
    return result;
}

ModelData_Instance ModelData_Assembly::AddInstance(const ModelData_SceneGraphElement& element,
                                                   const ModelData_Transformation& transformation,
                                                   const Base_UTF16String& name)
{
    ModelData_Instance instance(element, name);
    instance.SetTransformation(transformation);
    AddInstance(instance);
    return instance;
}

void ModelData_Assembly::AddInstance(const ModelData_Instance& instance)
{
    if (auto* impl = AssemblyImpl(); impl && !instance.IsNull()) {
        impl->Children().push_back(instance);
    }
}

std::size_t ModelData_Assembly::NumberOfInstances() const noexcept
{
    const auto* impl = AssemblyImpl();
    return impl ? impl->Children().size() : 0;
}

const std::vector<ModelData_Instance>& ModelData_Assembly::Instances() const noexcept
{
    static const std::vector<ModelData_Instance> theNone;
    const auto* impl = AssemblyImpl();
    return impl ? impl->Children() : theNone;
}

ModelData_AssemblyImpl* ModelData_Assembly::AssemblyImpl() const noexcept
{
    return ImplAs<ModelData_AssemblyImpl>();
}

ModelData_Assembly::~ModelData_Assembly() = default;

} // namespace morva
