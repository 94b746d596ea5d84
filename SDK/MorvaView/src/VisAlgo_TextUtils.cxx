#include "VisAlgo_TextUtils.hxx"

#include <algorithm>
#include <cstddef>

namespace morva {

namespace {

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

ModelData_Box2d VisAlgo_TextUtils::ComputeBox(const Base_UTF16String& text, const Font_FontProperties& font,
                                              ModelData_TextProperties::JustificationType justification)
{
    if (text.IsEmpty()) {
        return ModelData_Box2d();
    }
    // Code points per line: a low surrogate continues the code point before it.
    std::size_t lines = 1;
    std::size_t widest = 0;
    std::size_t current = 0;
    for (const char16_t unit : text.Units()) {
        if (unit == u'\n') {
            widest = std::max(widest, current);
            current = 0;
            ++lines;
        } else if (!IsLowSurrogate(unit)) {
            ++current;
        }
    }
    widest = std::max(widest, current);

    const double size = font.Size() > 0.0 ? font.Size() : 0.0; // NaN fails the test too
    const double width = static_cast<double>(widest) * CharacterWidth * size;
    const double height = size * (1.0 + static_cast<double>(lines - 1) * LineSpacing);

    int value = static_cast<int>(justification);
    if (value < 0 || value > 8) {
        value = ModelData_TextProperties::TopLeft;
    }
    const int column = value % 3; // left, centre, right
    const int row = value / 3;    // top, middle, bottom
    const double xMin = column == 0 ? 0.0 : (column == 1 ? -width / 2.0 : -width);
    const double yMin = row == 0 ? -height : (row == 1 ? -height / 2.0 : 0.0);
    return ModelData_Box2d(ModelData_Point2d(xMin, yMin), ModelData_Point2d(xMin + width, yMin + height));
}

} // namespace morva
