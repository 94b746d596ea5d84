// Pops the last model transform off the graphics' transform stack.
#pragma once

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicPopModelXForm : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicPopModelXForm() = default;
    ~DWGSchema_ProxyGraphicPopModelXForm() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;
};

} // namespace morva::internal
