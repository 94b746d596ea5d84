// The base of the records of a proxy entity's graphics; they carry no common
// object header.
#pragma once

#include "DWGSchema_BaseEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicEntity : public DWGSchema_BaseEntity
{
public:
    DWGSchema_ProxyGraphicEntity() = default;
    ~DWGSchema_ProxyGraphicEntity() override;
};

} // namespace morva::internal
