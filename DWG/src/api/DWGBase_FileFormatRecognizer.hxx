// Recognizes DWG files by their extension, ".dwg" in any letter case.
#pragma once

#include <Base_ReaderFileFormatRecognizer.hxx>

namespace morva::internal {

class DWGBase_FileFormatRecognizer : public Base_ReaderFileFormatRecognizer
{
public:
    DWGBase_FileFormatRecognizer();

    bool NeedsContent() const override;
    ExtensionList Extensions() const override;
    ExtensionList WriteExtensions() const override;

    ~DWGBase_FileFormatRecognizer() override;
};

} // namespace morva::internal
