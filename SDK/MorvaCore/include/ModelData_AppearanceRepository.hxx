// A set of appearances in which equal appearances share one stored object.
// Safe to use from several threads at once.
#pragma once

#include <cstddef>
#include <memory>

#include "Base_Macros.hxx"
#include "ModelData_Appearance.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_AppearanceRepository
{
public:
    ModelData_AppearanceRepository();
    ~ModelData_AppearanceRepository();
    ModelData_AppearanceRepository(const ModelData_AppearanceRepository&) = delete;
    ModelData_AppearanceRepository& operator=(const ModelData_AppearanceRepository&) = delete;

    //! The stored appearance equal to the given one, storing it when none is
    //! yet. A null appearance is not stored and comes back null.
    ModelData_Appearance Insert(const ModelData_Appearance& appearance);
    std::size_t Size() const;

private:
    struct Set;
    std::unique_ptr<Set> mySet;
};

} // namespace morva
