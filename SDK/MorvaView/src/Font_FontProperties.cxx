/*
 * Keeps the font values exactly as given, without checking them, and supplies the default font
 * name.
 */
#include "Font_FontProperties.hxx"

namespace morva {

Font_FontProperties::Font_FontProperties(double size, const Base_UTF16String& name, int aspect, int strictLevel)
    : mySize(size), myName(name), myAspect(aspect), myStrictLevel(strictLevel)
{
}

const Base_UTF16String& Font_FontProperties::DefaultFontName()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Base_UTF16String theName("Arial");
    return theName;
}

} // namespace morva
