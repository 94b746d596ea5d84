#include "ModelData_AppearanceRepository.hxx"

#include <tbb/concurrent_unordered_set.h>

namespace morva {

struct ModelData_AppearanceRepository::Set
{
    tbb::concurrent_unordered_set<ModelData_Appearance, ModelData_AppearanceHash> appearances;
};

ModelData_AppearanceRepository::ModelData_AppearanceRepository() : mySet(std::make_unique<Set>()) {}

ModelData_AppearanceRepository::~ModelData_AppearanceRepository() = default;

ModelData_Appearance ModelData_AppearanceRepository::Insert(const ModelData_Appearance& appearance)
{
    if (appearance.IsNull()) {
        return appearance;
    }
    return *mySet->appearances.insert(appearance).first;
}

std::size_t ModelData_AppearanceRepository::Size() const
{
    return mySet->appearances.size();
}

} // namespace morva
