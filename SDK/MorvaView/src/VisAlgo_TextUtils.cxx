/*
 * Estimates the size of a text by counting lines and code points, without looking at glyphs.
 * ComputeBox places the unrotated box around the justification point; ComputePlacedCorners calls
 * it with the text's own properties, then turns and moves the corners. Nothing is kept between
 * calls.
 */
#include "VisAlgo_TextUtils.hxx"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace morva {

namespace {

// U+1F600 is stored as D83D DE00; skipping the second unit makes it count as one character.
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
    // The last line has no line feed to close it: for "ab\nhello" the loop ends with widest 2 and
    // current 5.
    widest = std::max(widest, current);

    const double size = font.Size() > 0.0 ? font.Size() : 0.0; // NaN fails the test too
    const double width = static_cast<double>(widest) * CharacterWidth * size;
    // Three lines at size 6 give 6 * (1 + 2 * 5/3) = 26.
    const double height = size * (1.0 + static_cast<double>(lines - 1) * LineSpacing);

    int value = static_cast<int>(justification);
    if (value < 0 || value > 8) {
        value = ModelData_TextProperties::TopLeft;
    }
    // Relies on the enumeration running row by row: 5 gives column 2 and row 1, middle right.
    const int column = value % 3; // left, centre, right
    const int row = value / 3;    // top, middle, bottom
    const double xMin = column == 0 ? 0.0 : (column == 1 ? -width / 2.0 : -width);
    // y grows upwards, so a top justification puts the whole box below the origin.
    const double yMin = row == 0 ? -height : (row == 1 ? -height / 2.0 : 0.0);
    return ModelData_Box2d(ModelData_Point2d(xMin, yMin), ModelData_Point2d(xMin + width, yMin + height));
}

bool VisAlgo_TextUtils::ComputePlacedCorners(const ModelData_DrawingText& text, ModelData_Point2d (&corners)[4])
{
    const ModelData_TextProperties properties = text.TextProperties();
    const Font_FontProperties font(properties.FontSize(), Font_FontProperties::DefaultFontName(), 0, 2);
    const ModelData_Box2d box = ComputeBox(text.Text(), font, properties.Justification());
    const double angle = static_cast<double>(properties.Rotation()) / 180.0 * M_PI;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const ModelData_Point2d origin = text.TextOrigin();
    const auto place = [&](double x, double y) {
        // Turns first and moves afterwards, so the text turns about its own origin. Positive
        // angles run counter-clockwise: at 90 degrees (4, 0) becomes (0, 4).
        return ModelData_Point2d(c * x - s * y + origin.X(), s * x + c * y + origin.Y());
    };
    const ModelData_Point2d& lo = box.MinCorner();
    const ModelData_Point2d& hi = box.MaxCorner();
    corners[0] = place(lo.X(), lo.Y());
    corners[1] = place(lo.X(), hi.Y());
    corners[2] = place(hi.X(), hi.Y());
    corners[3] = place(hi.X(), lo.Y());
    return !box.IsEmpty();
}

} // namespace morva
