// The bodies of a B-rep representation. Used as one shape it is the compound
// of all of them.
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Shape.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_BodyList : public ModelData_Shape
{
public:
    ~ModelData_BodyList() override;
    //! An empty list (an empty compound).
    ModelData_BodyList();
    explicit ModelData_BodyList(const std::vector<ModelData_Shape>& bodies);

    std::size_t Size() const noexcept { return myBodies.size(); }
    bool IsEmpty() const noexcept { return myBodies.empty(); }
    const ModelData_Shape& operator[](std::size_t index) const { return myBodies.at(index); }
    const std::vector<ModelData_Shape>& Bodies() const noexcept { return myBodies; }

private:
    std::vector<ModelData_Shape> myBodies;
};

} // namespace morva
