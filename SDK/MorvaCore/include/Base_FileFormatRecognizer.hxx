// Tells which files a format takes. The SDK asks a plug-in's factory for its
// recognizer before it hands a file to that plug-in.
#pragma once

#include <vector>

#include "Base_Macros.hxx"
#include "Base_NoCopy.hxx"
#include "Base_UTF16String.hxx"

namespace morva {

class MORVACORE_EXPORT Base_FileFormatRecognizer : public Base_NoCopy, public Base_NoAssignment
{
public:
    //! File extensions with their leading dot (".dwg").
    using ExtensionList = std::vector<Base_UTF16String>;

    //! Whether the file named fileName is one of this format's.
    virtual bool Recognize(const Base_UTF16String& fileName) const = 0;
    //! Whether Recognize has to look at the file's bytes; when false the name
    //! alone decides.
    virtual bool NeedsContent() const = 0;
    //! Extensions of the files that the format reads.
    virtual ExtensionList Extensions() const = 0;
    //! Extensions of the files that the format writes.
    virtual ExtensionList WriteExtensions() const = 0;

    virtual ~Base_FileFormatRecognizer();

protected:
    Base_FileFormatRecognizer();
};

} // namespace morva
