/*
 * Turns text modifiers into short strings that tests can compare as plain text. Describe joins the
 * kind and value written by Value with the character range, and its list overload does the same
 * element by element. Value picks the modifier class from Type() and casts to it, leaving numbers,
 * indices and enumerators to the small helpers above it. No state is kept between calls.
 */
#include "TextConv_ModifierDescription.hxx"

#include <cstdio>
#include <limits>

#include <ModelData_DrawingTextAlignModifier.hxx>
#include <ModelData_DrawingTextColorModifier.hxx>
#include <ModelData_DrawingTextFontModifier.hxx>
#include <ModelData_DrawingTextFontSizeModifier.hxx>
#include <ModelData_DrawingTextLineSpacingModifier.hxx>
#include <ModelData_DrawingTextModeModifier.hxx>
#include <ModelData_DrawingTextSlantModifier.hxx>
#include <ModelData_DrawingTextSpacingModifier.hxx>
#include <ModelData_DrawingTextStackModifier.hxx>
#include <ModelData_DrawingTextWidthModifier.hxx>

using namespace morva;

namespace textconvtest {

namespace {

std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%g", value);
    return buffer;
}

// The largest std::size_t is written as "open", so expected strings do not depend on the width of
// the type; other values, 0 included, are written in decimal.
std::string Index(std::size_t value)
{
    return value == std::numeric_limits<std::size_t>::max() ? "open" : std::to_string(value);
}

const char* ModeName(ModelData_DrawingTextModeModifier::ModeType mode)
{
    switch (mode) {
    case ModelData_DrawingTextModeModifier::Bold: return "Bold";
    case ModelData_DrawingTextModeModifier::Italic: return "Italic";
    case ModelData_DrawingTextModeModifier::Underline: return "Underline";
    case ModelData_DrawingTextModeModifier::Overline: return "Overline";
    case ModelData_DrawingTextModeModifier::StrikeThrough: return "StrikeThrough";
    case ModelData_DrawingTextModeModifier::NoStack: return "NoStack";
    case ModelData_DrawingTextModeModifier::CaretStack: return "CaretStack";
    // Takes a mode without a case of its own; the result must stay a valid string because Value
    // appends it directly.
    default: return "Undefined";
    }
}

const char* AlignName(ModelData_DrawingTextAlignModifier::AlignType align)
{
    switch (align) {
    case ModelData_DrawingTextAlignModifier::Left: return "Left";
    case ModelData_DrawingTextAlignModifier::Center: return "Center";
    case ModelData_DrawingTextAlignModifier::Right: return "Right";
    case ModelData_DrawingTextAlignModifier::Justified: return "Justified";
    case ModelData_DrawingTextAlignModifier::Distributed: return "Distributed";
    default: return "Undefined";
    }
}

const char* StyleName(ModelData_DrawingTextStackModifier::StyleType style)
{
    switch (style) {
    case ModelData_DrawingTextStackModifier::Horizontal: return "Horizontal";
    case ModelData_DrawingTextStackModifier::Diagonal: return "Diagonal";
    case ModelData_DrawingTextStackModifier::Tolerance: return "Tolerance";
    case ModelData_DrawingTextStackModifier::Decimal: return "Decimal";
    // Unlike the "Undefined" of the other two helpers, so an expected string for an unlisted style
    // has to use "?".
    default: return "?";
    }
}

// The switch on Type() comes before the cast, so Cast is applied to a modifier of the matching
// kind.
std::string Value(const ModelData_DrawingTextModifier& m)
{
    switch (m.Type()) {
    case ModelData_DrawingTextModifier::Font: {
        // UTF-8 lets a test compare a non-ASCII font name with a narrow string literal.
        return "Font(" + ModelData_DrawingTextFontModifier::Cast(m).Font().ToUTF8().Std() + ")";
    }
    case ModelData_DrawingTextModifier::FontSize:
        return "FontSize(" + Number(ModelData_DrawingTextFontSizeModifier::Cast(m).Value()) + ")";
    case ModelData_DrawingTextModifier::Width:
        return "Width(" + Number(ModelData_DrawingTextWidthModifier::Cast(m).Value()) + ")";
    case ModelData_DrawingTextModifier::Spacing:
        return "Spacing(" + Number(ModelData_DrawingTextSpacingModifier::Cast(m).Value()) + ")";
    case ModelData_DrawingTextModifier::Slant:
        return "Slant(" + Number(ModelData_DrawingTextSlantModifier::Cast(m).Value()) + ")";
    case ModelData_DrawingTextModifier::LineSpacing:
        return "LineSpacing(" + Number(ModelData_DrawingTextLineSpacingModifier::Cast(m).Value()) + ")";
    case ModelData_DrawingTextModifier::Mode: {
        const auto mode = ModelData_DrawingTextModeModifier::Cast(m);
        // The leading std::string is needed because "Mode(" and the result of ModeName are both
        // character pointers, which cannot be added.
        return std::string("Mode(") + ModeName(mode.Mode()) + (mode.IsEnabled() ? ",on)" : ",off)");
    }
    case ModelData_DrawingTextModifier::Color: {
        const auto color = ModelData_DrawingTextColorModifier::Cast(m).Color();
        // Alpha is written as well, so colours that differ only in opacity give different strings.
        return "Color(" + Number(color.R()) + "," + Number(color.G()) + "," + Number(color.B()) + ","
             + Number(color.A()) + ")";
    }
    case ModelData_DrawingTextModifier::Align:
        return std::string("Align(") + AlignName(ModelData_DrawingTextAlignModifier::Cast(m).Align()) + ")";
    case ModelData_DrawingTextModifier::Stack: {
        const auto stack = ModelData_DrawingTextStackModifier::Cast(m);
        std::string text = std::string("Stack(") + StyleName(stack.Style()) + "," + Index(stack.Delimiter());
        // Both extras appear as soon as one of them departs from its usual value. A scale of 1 at
        // Center adds nothing, while a scale of 0.5 at Center adds ",scale 0.5,position " and the
        // number of the enumerator. The exact comparison works because 1 has an exact float form.
        if (stack.Scale() != 1.0f || stack.Position() != ModelData_DrawingTextStackModifier::Center) {
            text += ",scale " + Number(stack.Scale()) + ",position " + std::to_string(stack.Position());
        }
        return text + ")";
    }
    // The caller still appends a range, so such a modifier reads "Null[...]".
    default: return "Null";
    }
}

} // namespace

std::string Describe(const ModelData_DrawingTextModifier& modifier)
{
    return Value(modifier) + "[" + Index(modifier.Begin()) + "," + Index(modifier.End()) + "]";
}

// List order and repeated entries are kept, so an expected table must name the modifiers in the
// same order. An empty list gives an empty vector.
std::vector<std::string> Describe(const internal::DWGBase_Vector<ModelData_DrawingTextModifier>& list)
{
    std::vector<std::string> out;
    for (const auto& modifier : list) {
        out.push_back(Describe(modifier));
    }
    return out;
}

} // namespace textconvtest
