// Test-only builder of one object as the objects section stores it:
//
//   MS size | MC handle-stream bits (R2010+) | body | RS CRC
//   body = type | RL data-part bits (before R2010) | H own handle |
//          data stream [| string stream | size words | flag bit (R2007+)] |
//          handle stream | zero padding
//
// Tests write the streams value by value and may override what the prefix or
// the string-stream trailer says, to build damaged objects.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "DWGTest_BitWriter.hxx"

namespace dwgtest {

class DWGTest_ObjectImage
{
public:
    DWGTest_ObjectImage(int32_t version, uint16_t type, uint64_t handle);

    int32_t Version() const { return myVersion; }
    uint64_t Handle() const { return myHandle; }
    //! Everything after the object's own handle that is not text or a
    //! reference: common data, then the type's fields.
    DWGTest_BitWriter& Data() { return myData; }
    //! Texts: their own stream from R2007 on, the data stream before.
    DWGTest_BitWriter& Strings();
    DWGTest_BitWriter& Handles() { return myHandles; }

    // Damage ----------------------------------------------------------------

    //! The string-stream flag bit (R2007+); by default set when texts exist.
    void SetStringFlag(bool flag) { myStringFlag = flag; }
    //! Size words stored in place of the right ones, nearest the flag first.
    void SetStringSizeWords(std::vector<uint16_t> words) { mySizeWords = std::move(words); }
    //! The handle-stream size as stored: the MC of R2010+, or (before R2010)
    //! an RL data size that gives it.
    void SetHandleStreamBits(uint32_t bits) { myHandleBits = bits; }
    //! The object size in bytes as stored in the MS.
    void SetSize(uint32_t size) { mySize = size; }

    struct Image
    {
        std::vector<uint8_t> bytes;      //!< prefix, body and CRC
        std::size_t bodyOffset = 0;      //!< where the body starts in bytes
        uint32_t size = 0;               //!< the MS as stored
        uint32_t handleStreamBits = 0;   //!< h as a reader of the prefix derives it
        uint64_t bitsBeforeData = 0;     //!< body bits of type, RL and own handle
        uint64_t dataStreamBits = 0;     //!< bits of the data stream alone
    };
    Image Build() const;

    //! An object's prefix read back from the bytes at offset, the way the
    //! object loop reads it.
    struct Prefix
    {
        bool complete = false;          //!< the size words and the object fit in the bytes
        uint32_t size = 0;
        uint32_t handleStreamBits = 0;
        uint16_t type = 0;
        uint64_t handle = 0;
        morva::internal::DWGRM_BitViewReader view; //!< the object, positioned after its handle
    };
    static Prefix ReadPrefix(const uint8_t* begin, const uint8_t* end, std::size_t offset, int32_t version);

private:
    int32_t myVersion;
    uint16_t myType;
    uint64_t myHandle;
    DWGTest_BitWriter myData;
    DWGTest_BitWriter myStrings;
    DWGTest_BitWriter myHandles;
    std::optional<bool> myStringFlag;
    std::optional<std::vector<uint16_t>> mySizeWords;
    std::optional<uint32_t> myHandleBits;
    std::optional<uint32_t> mySize;
};

//! The end of an R2007+ data part: the texts, the words that give their size
//! in bits (nearest the flag first; by default the true size) and the flag
//! bit (by default set when there are texts). Objects and the header and
//! classes sections end their data parts so.
void DWGTest_AppendStringStream(DWGTest_BitWriter& part, const DWGTest_BitWriter& strings,
                                std::optional<bool> flag = std::nullopt,
                                const std::optional<std::vector<uint16_t>>& sizeWords = std::nullopt);

//! CRC-16 of DWG objects and sections (reflected polynomial 0xA001), seeded.
uint16_t DWGTest_Crc16(const uint8_t* data, std::size_t n, uint16_t seed = 0xC0C1);

} // namespace dwgtest
