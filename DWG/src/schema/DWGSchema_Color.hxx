// Colour and line-weight records of parsed objects.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"

namespace morva::internal {

//! R, G, B, A bytes in memory order.
struct DWGSchema_RGBA
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0xFF;

    //! The four bytes read as a little-endian u32 (black is 0xFF000000).
    uint32_t Packed() const noexcept
    {
        return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
    }
    bool operator==(const DWGSchema_RGBA& o) const noexcept { return Packed() == o.Packed(); }
    bool operator!=(const DWGSchema_RGBA& o) const noexcept { return Packed() != o.Packed(); }
};

//! The colour of an entity's common data.
struct DWGSchema_EntityColor
{
    enum Kind : uint32_t { ByLayer = 1, ByBlock = 2, Explicit = 3 };
    enum TransparencyKind : uint32_t { NoTransparency = 0, TransparencyByLayer = 1, TransparencyByBlock = 2,
                                       ExplicitAlpha = 3 };

    DWGSchema_RGBA rgba;
    uint32_t kind = ByLayer;
    uint32_t transparencyKind = NoTransparency;
};

//! A CMC colour value: table records, hatches, texts, leaders.
struct DWGSchema_FullColor
{
    enum Kind : uint32_t { None = 0, ByLayer = 1, ByBlock = 2, TrueColor = 3, ColorIndex = 4 };

    uint32_t kind = None;
    DWGSchema_RGBA rgba;
    DWGBase_String colorName;
    DWGBase_String bookName;
};

struct DWGSchema_LineWeight
{
    enum Kind : uint32_t { ByLayer = 0, ByBlock = 1, Default = 2, Explicit = 3 };

    double millimetres = 0.0;
    uint32_t kind = Default;
};

//! The standard colour-index palette: index to {R, G, B, 255}. Only the low
//! eight bits of the index count.
DWGSchema_RGBA AciColorToRGBA(uint32_t index) noexcept;

} // namespace morva::internal
