#pragma once

#include <boost/iostreams/device/mapped_file.hpp>

#include "Base_Macros.hxx"
#include "Base_UTF16String.hxx"

namespace morva {

class MORVACORE_EXPORT Base_FileSystemHelper
{
public:
    //! Maps a file read-only. Throws a standard exception whose message says
    //! why when the file cannot be mapped.
    static boost::iostreams::mapped_file_source MapFileForRead(const Base_UTF16String& path);
};

} // namespace morva
