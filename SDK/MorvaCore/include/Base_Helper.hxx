#pragma once

#include "Base_Macros.hxx"
#include "ModelData_Model.hxx"

namespace morva {

class MORVACORE_EXPORT Base_Helper
{
public:
    //! Angle type of an angle-unit setting: degrees for pi/180, else radians.
    static Base_AngleType AngleType(double angleUnit) noexcept;
    static void SetOriginalFileUnits(ModelData_Model& model, int lengthUnit, Base_AngleType angleType);
};

} // namespace morva
