#include "DWGModelG_Transform2d.hxx"

#include <cmath>
#include <limits>

namespace morva::internal {

void Transform2d::Apply(ModelData_Point2d& point) const
{
    const gp_XY mapped = Apply(point.XY());
    point.SetX(mapped.X());
    point.SetY(mapped.Y());
}

gp_XY Transform2d::ApplyToVector(const gp_XY& vector) const
{
    gp_XY mapped(m00 * vector.X() + m01 * vector.Y(), m10 * vector.X() + m11 * vector.Y());
    const double length = std::hypot(mapped.X(), mapped.Y());
    if (length > std::numeric_limits<double>::min()) {
        mapped /= length;
    }
    return mapped;
}

void Transform2d::ApplyToVector(ModelData_BaseVector2d& vector) const
{
    const gp_XY mapped = ApplyToVector(vector.XY());
    vector = ModelData_BaseVector2d(mapped.X(), mapped.Y());
}

bool Transform2d::IsFinite() const
{
    return std::isfinite(m00) && std::isfinite(m01) && std::isfinite(m10) && std::isfinite(m11) && std::isfinite(tx)
           && std::isfinite(ty);
}

bool Transform2d::IsIdentity() const
{
    // The largest double below 1e-9: values exactly 1e-9 away count as moved.
    constexpr double kTolerance = 9.999999999999999e-10;
    return std::abs(m00 - 1.0) < kTolerance && std::abs(m01) < kTolerance && std::abs(m10) < kTolerance
           && std::abs(m11 - 1.0) < kTolerance && std::abs(tx) < kTolerance && std::abs(ty) < kTolerance;
}

Transform2d Transform2d::Compose(const Transform2d& t, const Transform2d& u)
{
    const Transform2d& a = u;
    const Transform2d& b = t;
    return Transform2d(b.m00 * a.m00 + b.m01 * a.m10, b.m00 * a.m01 + b.m01 * a.m11,
                       b.m10 * a.m00 + b.m11 * a.m10, b.m10 * a.m01 + b.m11 * a.m11,
                       b.m00 * a.tx + b.m01 * a.ty + b.tx, b.m10 * a.tx + b.m11 * a.ty + b.ty);
}

void Transform2d::Scale(double sx, double sy)
{
    m00 *= sx;
    m10 *= sx;
    m01 *= sy;
    m11 *= sy;
}

double Transform2d::ScaleX() const
{
    return std::hypot(m00, m10);
}

double Transform2d::ScaleY() const
{
    return std::hypot(m01, m11);
}

} // namespace morva::internal
