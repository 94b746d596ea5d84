#pragma once

namespace morva::internal {

struct DWGBase_Point2d
{
    double x = 0.0;
    double y = 0.0;
};

struct DWGBase_Point3d
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

} // namespace morva::internal
