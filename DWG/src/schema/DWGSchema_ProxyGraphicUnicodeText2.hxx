// A single-line text of a proxy entity's graphics with its style: the
// flags and font names of the text style it was drawn with.
#pragma once

#include <array>
#include <cstdint>

#include <Base_UTF16String.hxx>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyGraphicUnicodeText2 : public DWGSchema_ProxyGraphicEntity
{
public:
    DWGSchema_ProxyGraphicUnicodeText2() = default;
    ~DWGSchema_ProxyGraphicUnicodeText2() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d position;
    DWGBase_Point3d normal;
    DWGBase_Point3d direction;
    //! The units as stored, with the terminating zero unit.
    Base_UTF16String text;
    //! The text's length in characters, as stored.
    uint32_t length = 0;
    //! Whether the text is drawn as it stands, without format codes.
    bool raw = false;
    double height = 0.0;
    double widthFactor = 0.0;
    double obliqueAngle = 0.0;
    double trackingPercentage = 0.0;
    //! Seven style flags of the text and its font, as stored.
    std::array<bool, 7> flags = {};
    //! The font's character set and pitch-and-family values, as stored.
    std::array<uint32_t, 2> fontValues = {};
    //! The typeface, font file and big-font file names, as stored (each with
    //! its zero unit).
    std::array<Base_UTF16String, 3> fontNames;
};

} // namespace morva::internal
