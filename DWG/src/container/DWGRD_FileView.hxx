// A read-only view of a whole DWG file, keeping its mapping alive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <Base_UTF16String.hxx>

namespace morva::internal {

struct DWGRD_FileView
{
    const uint8_t* begin = nullptr;
    const uint8_t* end = nullptr;
    //! Whatever owns the bytes (the memory mapping, or a caller's buffer).
    std::shared_ptr<const void> owner;

    std::size_t Size() const noexcept { return static_cast<std::size_t>(end - begin); }
};

//! Maps the file read-only. A file that cannot be mapped throws
//! DWGBase_Exception "Invalid file map (<reason>)".
DWGRD_FileView DWGRD_MapFile(const Base_UTF16String& path);

} // namespace morva::internal
