// Sets the layer of the graphics that follow, by its index.
#pragma once

#include <cstdint>

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicSubentLayer : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicSubentLayer() = default;
    ~DWGSchema_ProxyGraphicSubentLayer() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Layer index.
    int32_t value = 0;
};

} // namespace morva::internal
