// Sets the thickness of the graphics that follow.
#pragma once

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicSubentThickness : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicSubentThickness() = default;
    ~DWGSchema_ProxyGraphicSubentThickness() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    double thickness = 0.0;
};

} // namespace morva::internal
