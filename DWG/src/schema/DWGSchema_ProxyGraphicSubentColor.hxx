// Sets the colour index of the graphics that follow.
#pragma once

#include <cstdint>

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicSubentColor : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicSubentColor() = default;
    ~DWGSchema_ProxyGraphicSubentColor() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Colour index.
    int32_t value = 0;
};

} // namespace morva::internal
