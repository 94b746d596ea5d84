#include "Base_Helper.hxx"

#include <cmath>

namespace morva {

Base_AngleType Base_Helper::AngleType(double angleUnit) noexcept
{
    const double degree = 3.14159265358979323846 / 180.0;
    return std::fabs(angleUnit - degree) < 1e-12 ? Base_AngleType::Degree : Base_AngleType::Radian;
}

void Base_Helper::SetOriginalFileUnits(ModelData_Model& model, int lengthUnit, Base_AngleType angleType)
{
    model.SetOriginalFileUnits(lengthUnit, angleType);
}

} // namespace morva
