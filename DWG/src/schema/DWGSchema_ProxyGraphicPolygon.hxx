// A closed, filled polygon of a proxy entity's graphics.
#pragma once

#include <cstdint>

#include "DWGBase_Geometry.hxx"
#include "DWGBase_Types.hxx"
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicPolygon : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicPolygon() = default;
    ~DWGSchema_ProxyGraphicPolygon() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The count as stored; points holds the points read.
    int32_t pointCount = 0;
    DWGBase_Vector<DWGBase_Point3d> points;
};

} // namespace morva::internal
