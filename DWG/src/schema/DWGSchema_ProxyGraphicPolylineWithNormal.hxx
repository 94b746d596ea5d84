// An open polyline of a proxy entity's graphics, with its plane's normal.
#pragma once

#include <cstdint>

#include "DWGBase_Geometry.hxx"
#include "DWGBase_Types.hxx"
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicPolylineWithNormal : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicPolylineWithNormal() = default;
    ~DWGSchema_ProxyGraphicPolylineWithNormal() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The count as stored; points holds the points read.
    int32_t pointCount = 0;
    DWGBase_Vector<DWGBase_Point3d> points;
    DWGBase_Point3d normal;
};

} // namespace morva::internal
