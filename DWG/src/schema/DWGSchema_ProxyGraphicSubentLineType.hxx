// Sets the line type of the graphics that follow, by its index.
#pragma once

#include <cstdint>

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicSubentLineType : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicSubentLineType() = default;
    ~DWGSchema_ProxyGraphicSubentLineType() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Line-type index; negative values stand for by layer, by block and
    //! continuous.
    int32_t value = 0;
};

} // namespace morva::internal
