// Sets the subentity marker of the graphics that follow.
#pragma once

#include <cstdint>

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicSubentMarker : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicSubentMarker() = default;
    ~DWGSchema_ProxyGraphicSubentMarker() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    int32_t value = 0;
};

} // namespace morva::internal
