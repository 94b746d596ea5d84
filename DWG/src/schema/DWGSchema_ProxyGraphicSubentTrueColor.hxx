// Sets the colour of the graphics that follow: by layer, a colour index
// or colour bytes.
#pragma once

#include <array>
#include <cstdint>

#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicSubentTrueColor : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicSubentTrueColor() = default;
    ~DWGSchema_ProxyGraphicSubentTrueColor() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! How the colour is given.
    enum Kind : uint32_t { ColorBytes = 0, ByLayer = 1, ColorIndex = 4 };

    uint32_t kind = ColorBytes;
    //! Set for kind ColorIndex.
    uint8_t colorIndex = 0;
    //! Set for kind ColorBytes: the three stored colour bytes (low byte
    //! first) and 255.
    std::array<uint8_t, 4> colorBytes = {0, 0, 0, 255};
};

} // namespace morva::internal
