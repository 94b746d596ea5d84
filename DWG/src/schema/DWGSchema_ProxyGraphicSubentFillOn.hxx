// Turns filling of the closed graphics that follow on or off.
#pragma once

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicSubentFillOn : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicSubentFillOn() = default;
    ~DWGSchema_ProxyGraphicSubentFillOn() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    bool fillOn = false;
};

} // namespace morva::internal
