// A circular arc of a proxy entity's graphics: from the start vector, the
// sweep angle around the normal.
#pragma once

#include <cstdint>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicCircularArc : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicCircularArc() = default;
    ~DWGSchema_ProxyGraphicCircularArc() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d center;
    double radius = 0.0;
    DWGBase_Point3d normal;
    //! Direction from the center to the arc's start.
    DWGBase_Point3d startVector;
    //! Radians.
    double sweepAngle = 0.0;
    //! 0 open arc, 1 sector, 2 chord, as stored.
    uint32_t arcType = 0;
};

} // namespace morva::internal
