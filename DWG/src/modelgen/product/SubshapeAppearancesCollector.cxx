#include "SubshapeAppearancesCollector.hxx"

namespace morva::internal {

SubshapeAppearancesCollector::~SubshapeAppearancesCollector() = default;

void SubshapeAppearancesCollector::Visit(const ModelData_Shape& shape)
{
    ModelData_Appearance appearance = mySource.Appearance(shape);
    if (!appearance.IsNull()) {
        myOutput->emplace_back(shape, std::move(appearance));
    }
}

} // namespace morva::internal
