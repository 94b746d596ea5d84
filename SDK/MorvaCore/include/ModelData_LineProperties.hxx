// How a curve is drawn: its line pattern and width.
#pragma once

#include <cstdint>

#include "Base_Macros.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_LineProperties
{
public:
    //! Pattern codes: 1 solid, 2 dashed, 3 dotted, 4 dash-dot, 5 dash-dot-dot,
    //! 10 to 13 the centre, long-centre, hidden and phantom patterns.
    static constexpr std::uint32_t kSolid = 1;

    ModelData_LineProperties() = default;

    std::uint32_t PatternCode() const noexcept { return myPattern; }
    void SetPatternCode(std::uint32_t code) noexcept { myPattern = code; }
    //! Scale of the pattern's dashes.
    float PatternScale() const noexcept { return myPatternScale; }
    void SetPatternScale(float scale) noexcept { myPatternScale = scale; }
    //! Width in millimetres.
    float Width() const noexcept { return myWidth; }
    void SetWidth(float width) noexcept { myWidth = width; }

    bool operator==(const ModelData_LineProperties& other) const noexcept
    {
        return myPattern == other.myPattern && myPatternScale == other.myPatternScale && myWidth == other.myWidth;
    }
    bool operator!=(const ModelData_LineProperties& other) const noexcept { return !(*this == other); }

private:
    std::uint32_t myPattern = kSolid;
    float myPatternScale = 1.0f;
    float myWidth = 0.0f;
};

} // namespace morva
