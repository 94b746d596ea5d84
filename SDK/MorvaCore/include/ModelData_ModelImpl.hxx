// The content of a model: its root elements, in the order they were added,
// and the repository in which its elements share equal appearances.
#pragma once

#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_AppearanceRepository.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_SceneGraphElement.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Model::Impl
{
public:
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    const std::vector<ModelData_SceneGraphElement>& Roots() const noexcept { return myRoots; }
    //! Adds a root; a null element or one that is already a root is ignored.
    void AddRoot(const ModelData_SceneGraphElement& element);
    bool IsEmpty() const noexcept { return myRoots.empty(); }

    ModelData_AppearanceRepository& AppearanceRepository() noexcept { return myAppearances; }

private:
    std::vector<ModelData_SceneGraphElement> myRoots;
    ModelData_AppearanceRepository myAppearances;
};

} // namespace morva
