#include "DWGRD_HeaderMask.hxx"

#include <string>

#include "DWGBase_Exception.hxx"

namespace morva::internal {

const DWGRD_FileHeaderBytes& DWGRD_HeaderMask()
{
    static const DWGRD_FileHeaderBytes theMask = [] {
        DWGRD_FileHeaderBytes mask{};
        uint32_t x = 1;
        for (auto& byte : mask) {
            x = x * 0x343FDu + 0x269EC3u;
            byte = static_cast<uint8_t>(x >> 16);
        }
        return mask;
    }();
    return theMask;
}

DWGRD_FileHeaderBytes DWGRD_DecodeFileHeader(DWGRD_ByteSpan stored)
{
    if (stored.Size() < DWGRD_kFileHeaderSize) {
        throw DWGBase_Exception("file header: " + std::to_string(DWGRD_kFileHeaderSize) + " bytes needed, only "
                                + std::to_string(stored.Size()) + " present");
    }
    const DWGRD_FileHeaderBytes& mask = DWGRD_HeaderMask();
    DWGRD_FileHeaderBytes decoded{};
    for (std::size_t i = 0; i < DWGRD_kFileHeaderSize; ++i) {
        decoded[i] = static_cast<uint8_t>(stored.begin[i] ^ mask[i]);
    }
    return decoded;
}

} // namespace morva::internal
