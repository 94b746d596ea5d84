// A command of a proxy entity's graphics that no record reads: its
// opcode and data bytes. Visitors never see it.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicUnknownEntity : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicUnknownEntity() = default;
    ~DWGSchema_ProxyGraphicUnknownEntity() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Bytes bytes;
    uint32_t opcode = 0;
};

} // namespace morva::internal
