#include "DWGModelG_OcsRotation.hxx"

#include <cmath>

#include <gp.hxx>
#include <gp_Dir.hxx>
#include <gp_XYZ.hxx>

namespace morva::internal {

ModelData_Transformation OcsRotation(const DWGBase_Point3d& normal)
{
    ModelData_Transformation result;
    const gp_XYZ raw(normal.x, normal.y, normal.z);
    const double length = raw.Modulus();
    if (!(length > 1e-300) || !std::isfinite(length)) {
        return result;
    }
    const gp_XYZ n = raw / length;
    if (gp_Dir(n).Angle(gp::DZ()) <= 0.001) {
        return result;
    }
    constexpr double kArbitraryAxisBound = 1.0 / 64.0;
    gp_XYZ ax = (std::abs(n.X()) < kArbitraryAxisBound && std::abs(n.Y()) < kArbitraryAxisBound)
                    ? gp::DY().XYZ().Crossed(n)
                    : gp::DZ().XYZ().Crossed(n);
    ax.Normalize();
    gp_XYZ ay = n.Crossed(ax);
    ay.Normalize();
    result.SetRotationPart(ax.X(), ay.X(), n.X(),
                           ax.Y(), ay.Y(), n.Y(),
                           ax.Z(), ay.Z(), n.Z());
    return result;
}

} // namespace morva::internal
