// Pushes a model transform onto the graphics' transform stack.
#pragma once

#include <array>

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicPushModelXForm : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicPushModelXForm() = default;
    ~DWGSchema_ProxyGraphicPushModelXForm() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! 4 x 4, row by row.
    std::array<double, 16> matrix = {};
};

} // namespace morva::internal
