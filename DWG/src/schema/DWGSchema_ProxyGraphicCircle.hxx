// A circle of a proxy entity's graphics.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicCircle : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicCircle() = default;
    ~DWGSchema_ProxyGraphicCircle() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d center;
    double radius = 0.0;
    DWGBase_Point3d normal;
};

} // namespace morva::internal
