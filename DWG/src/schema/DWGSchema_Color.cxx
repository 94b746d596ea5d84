#include "DWGSchema_Color.hxx"

#include <array>

namespace morva::internal {

namespace {

using Palette = std::array<uint32_t, 256>;

// The colour-index palette as 0x00RRGGBB. Indexes 1 to 9 are the named
// colours, 250 to 255 a grey ramp, and 10 to 249 are 24 hues 15 degrees apart,
// ten shades each: five brightness levels, each as a full colour and a pale
// one. A shade's three channels are taken from a five-step ramp (its lowest
// value, three quarter steps, its highest value); a hue says which step each
// channel takes.
constexpr Palette MakePalette()
{
    constexpr uint8_t ramps[10][5] = {
        {0x00, 0x3F, 0x7F, 0xBF, 0xFF}, {0xAA, 0xBF, 0xD4, 0xEA, 0xFF},
        {0x00, 0x2E, 0x5E, 0x8D, 0xBD}, {0x7E, 0x8D, 0x9D, 0xAD, 0xBD},
        {0x00, 0x1F, 0x40, 0x60, 0x81}, {0x56, 0x60, 0x6B, 0x76, 0x81},
        {0x00, 0x19, 0x34, 0x4E, 0x68}, {0x45, 0x4E, 0x56, 0x5F, 0x68},
        {0x00, 0x13, 0x27, 0x3B, 0x4F}, {0x35, 0x3B, 0x42, 0x49, 0x4F},
    };
    constexpr uint32_t named[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                    0x0000FF, 0xFF00FF, 0xFFFFFF, 0x414141, 0x808080};
    constexpr uint32_t greys[6] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};

    Palette palette{};
    for (int i = 0; i < 10; ++i) {
        palette[i] = named[i];
    }
    for (int hue = 0; hue < 24; ++hue) {
        // Six sextants of four hues each: red to yellow, yellow to green, and
        // so on round to magenta and back to red.
        const int up = hue % 4;
        const int down = 4 - up;
        int r = 0, g = 0, b = 0;
        switch (hue / 4) {
        case 0: r = 4; g = up; b = 0; break;
        case 1: r = down; g = 4; b = 0; break;
        case 2: r = 0; g = 4; b = up; break;
        case 3: r = 0; g = down; b = 4; break;
        case 4: r = up; g = 0; b = 4; break;
        default: r = 4; g = 0; b = down; break;
        }
        for (int shade = 0; shade < 10; ++shade) {
            const uint8_t* ramp = ramps[shade];
            palette[10 + hue * 10 + shade] = uint32_t(ramp[r]) << 16 | uint32_t(ramp[g]) << 8 | ramp[b];
        }
    }
    for (int i = 0; i < 6; ++i) {
        palette[250 + i] = greys[i];
    }
    return palette;
}

constexpr Palette theAciPalette = MakePalette();

static_assert(theAciPalette[8] == 0x414141 && theAciPalette[11] == 0xFFAAAA && theAciPalette[13] == 0xBD7E7E
                  && theAciPalette[250] == 0x333333 && theAciPalette[255] == 0xFFFFFF,
              "colour-index palette");

const Palette& AciPalette()
{
    static const Palette thePalette = theAciPalette; // copied once, thread-safely
    return thePalette;
}

} // namespace

DWGSchema_RGBA AciColorToRGBA(uint32_t index) noexcept
{
    const uint32_t entry = AciPalette()[index & 0xFF];
    DWGSchema_RGBA rgba;
    rgba.r = static_cast<uint8_t>(entry >> 16);
    rgba.g = static_cast<uint8_t>(entry >> 8);
    rgba.b = static_cast<uint8_t>(entry);
    rgba.a = 0xFF;
    return rgba;
}

} // namespace morva::internal
