// Sets the line weight of the graphics that follow.
#pragma once

#include <cstdint>

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicSubentLineWeight : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicSubentLineWeight() = default;
    ~DWGSchema_ProxyGraphicSubentLineWeight() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Line weight in hundredths of a millimetre; negative values stand for
    //! by layer, by block and default.
    int32_t value = 0;
};

} // namespace morva::internal
