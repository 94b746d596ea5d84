// Raised by a reader for a file whose format version it does not read.
#pragma once

#include <utility>
#include <vector>

#include "Base_Exception.hxx"

namespace morva {

class MORVACORE_EXPORT BaseError_UnsupportedVersion : public Base_Exception
{
public:
    //! A supported range: the names of its first and last version.
    using VersionRange = std::pair<Base_UTF16String, Base_UTF16String>;
    using VersionRanges = std::vector<VersionRange>;

    BaseError_UnsupportedVersion(const Base_UTF16String& version, const VersionRanges& supported);
    ~BaseError_UnsupportedVersion() override;

    //! Name of the file's version.
    const Base_UTF16String& Version() const noexcept { return myVersion; }
    const VersionRanges& SupportedRanges() const noexcept { return myRanges; }

private:
    Base_UTF16String myVersion;
    VersionRanges myRanges;
};

} // namespace morva
