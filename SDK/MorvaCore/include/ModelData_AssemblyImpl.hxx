// The shared object of an assembly: its child instances in order.
#pragma once

#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_SceneGraphElement.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_AssemblyImpl : public ModelData_SceneGraphElementImpl
{
public:
    ~ModelData_AssemblyImpl() override;

    //! The child instances, open to editing in place.
    std::vector<ModelData_Instance>& Children() noexcept { return myChildren; }
    const std::vector<ModelData_Instance>& Children() const noexcept { return myChildren; }

private:
    std::vector<ModelData_Instance> myChildren;
};

} // namespace morva
