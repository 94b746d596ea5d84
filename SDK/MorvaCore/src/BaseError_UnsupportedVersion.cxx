/*
 * Composes the error text from the rejected version and the supported ranges, and keeps both
 * values beside the text in the exception.
 */
#include "BaseError_UnsupportedVersion.hxx"

namespace morva {

namespace {

// Version 9 with ranges 1 to 3 and 5 to 7 gives "Unsupported file version 9 (supported: 1 - 3, 5 -
// 7)"; without ranges the bracket ends right after the colon.
Base_UTF16String Describe(const Base_UTF16String& version, const BaseError_UnsupportedVersion::VersionRanges& ranges)
{
    Base_UTF16String text = Base_UTF16String("Unsupported file version ") + version + Base_UTF16String(" (supported:");
    bool first = true;
    for (const auto& range : ranges) {
        text += Base_UTF16String(first ? " " : ", ");
        first = false;
        text += range.first + Base_UTF16String(" - ") + range.second;
    }
    text += Base_UTF16String(")");
    return text;
}

} // namespace

BaseError_UnsupportedVersion::BaseError_UnsupportedVersion(const Base_UTF16String& version,
                                                           const VersionRanges& supported)
    : Base_Exception(Describe(version, supported)), myVersion(version), myRanges(supported)
{
}

BaseError_UnsupportedVersion::~BaseError_UnsupportedVersion() = default;

} // namespace morva
