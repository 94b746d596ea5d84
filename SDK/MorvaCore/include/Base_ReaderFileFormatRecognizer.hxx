// Recognizer of a format that is read: a file is recognised by its name.
#pragma once

#include "Base_FileFormatRecognizer.hxx"

namespace morva {

class MORVACORE_EXPORT Base_ReaderFileFormatRecognizer : public Base_FileFormatRecognizer
{
public:
    //! True when the extension of fileName is one of Extensions(). The
    //! extension runs from the last '.' of the last path component ('/' and
    //! '\' separate components) to the end; letters A to Z and a to z compare
    //! equal, every other unit must match exactly. A name without a '.' in its
    //! last component has no extension and is not recognised.
    bool Recognize(const Base_UTF16String& fileName) const override;

    ~Base_ReaderFileFormatRecognizer() override;

    //! The extension of fileName with its dot, as Recognize finds it; empty
    //! when there is none.
    static Base_UTF16String ExtensionOf(const Base_UTF16String& fileName);

protected:
    Base_ReaderFileFormatRecognizer();
};

} // namespace morva
