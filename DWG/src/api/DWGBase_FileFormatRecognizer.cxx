/*
 * Answers the SDK's questions about the format from the extension alone: one extension to read,
 * none to write, and no need for the file's content.
 */
#include "DWGBase_FileFormatRecognizer.hxx"

namespace morva::internal {

DWGBase_FileFormatRecognizer::DWGBase_FileFormatRecognizer() = default;
DWGBase_FileFormatRecognizer::~DWGBase_FileFormatRecognizer() = default;

bool DWGBase_FileFormatRecognizer::NeedsContent() const
{
    return false;
}

Base_FileFormatRecognizer::ExtensionList DWGBase_FileFormatRecognizer::Extensions() const
{
    return {Base_UTF16String(".dwg")};
}

Base_FileFormatRecognizer::ExtensionList DWGBase_FileFormatRecognizer::WriteExtensions() const
{
    return {};
}

} // namespace morva::internal
