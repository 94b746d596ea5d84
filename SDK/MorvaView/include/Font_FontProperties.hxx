// The font a text is measured with: size (drawing units), font name, aspect
// (0 regular) and how strictly the name must be matched.
#pragma once

#include "Base_UTF16String.hxx"
#include "MorvaView_Macros.hxx"

namespace morva {

class MORVAVIEW_EXPORT Font_FontProperties
{
public:
    Font_FontProperties(double size, const Base_UTF16String& name, int aspect, int strictLevel);

    double Size() const noexcept { return mySize; }
    const Base_UTF16String& Name() const noexcept { return myName; }
    int Aspect() const noexcept { return myAspect; }
    int StrictLevel() const noexcept { return myStrictLevel; }

    //! The name of the font used when a text names none.
    static const Base_UTF16String& DefaultFontName();

private:
    double mySize;
    Base_UTF16String myName;
    int myAspect;
    int myStrictLevel;
};

} // namespace morva
