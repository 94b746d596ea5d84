// Test-only writer of DWG bit streams: one write per read of the bit reader,
// so tests build exact section and object images (and damaged ones) value by
// value. Bits are written most significant first; raw multi-byte values
// little-endian, handle bytes big-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DWGRM_BitViewReader.hxx"
#include "DWGRM_Version.hxx"

namespace dwgtest {

//! A CMC colour as stored. R2000 stores only the index.
struct DWGTest_Cmc
{
    uint16_t index = 0;
    uint32_t value = 0;  //!< method byte (0xC0 ... 0xC8) and RGB, R2004 and later
    uint8_t flags = 0;   //!< 1: colour name follows, 2: book name follows
    std::string colorName;
    std::string bookName;
};

class DWGTest_BitWriter
{
public:
    explicit DWGTest_BitWriter(int32_t version = morva::internal::DWGRM_Version::kR2000) : myVersion(version) {}

    int32_t Version() const { return myVersion; }
    uint64_t BitCount() const { return myBits; }
    //! The bytes written, the last one padded with zero bits.
    const std::vector<uint8_t>& Bytes() const { return myBytes; }
    //! A reader over exactly the bits written.
    morva::internal::DWGRM_BitViewReader Reader() const;

    // Fixed-width codes ----------------------------------------------------

    //! The low n bits of value (n from 0 to 64), most significant first.
    DWGTest_BitWriter& WriteBits(uint64_t value, unsigned n);
    DWGTest_BitWriter& WriteBit(bool bit) { return WriteBits(bit ? 1 : 0, 1); }
    //! Bits given as text, e.g. "01 1011"; blanks are ignored.
    DWGTest_BitWriter& WriteBitString(const std::string& bits);
    DWGTest_BitWriter& WriteRawChar(uint8_t v) { return WriteBits(v, 8); }
    DWGTest_BitWriter& WriteRawShort(uint16_t v);
    DWGTest_BitWriter& WriteRawLong(uint32_t v);
    DWGTest_BitWriter& WriteRawLongLong(uint64_t v);
    DWGTest_BitWriter& WriteRawDouble(double v);
    DWGTest_BitWriter& WriteBytes(const std::vector<uint8_t>& bytes);
    //! The bits of another writer.
    DWGTest_BitWriter& Append(const DWGTest_BitWriter& other);

    // Bit-coded values ------------------------------------------------------

    //! BS in its shortest form.
    DWGTest_BitWriter& WriteBitShort(uint16_t v);
    //! BS with the given prefix (0 RS, 1 RC, 2 zero, 3 256) and its payload.
    DWGTest_BitWriter& WriteBitShortAs(unsigned prefix, uint16_t payload = 0);
    //! BL in its shortest form.
    DWGTest_BitWriter& WriteBitLong(uint32_t v);
    //! BL with the given prefix (0 RL, 1 RC, 2 and 3 zero) and its payload.
    DWGTest_BitWriter& WriteBitLongAs(unsigned prefix, uint32_t payload = 0);
    //! BLL: 3-bit byte count (the fewest bytes that hold v), then the bytes.
    DWGTest_BitWriter& WriteBitLongLong(uint64_t v);
    //! BD in its shortest form.
    DWGTest_BitWriter& WriteBitDouble(double v);
    //! DD against a default, in the shortest form that gives value.
    DWGTest_BitWriter& WriteBitDoubleWithDefault(double value, double defaultValue);
    DWGTest_BitWriter& Write3BitDouble(double x, double y, double z);
    //! MC: signed modular char in the fewest groups.
    DWGTest_BitWriter& WriteModularChar(int32_t v);
    //! Unsigned modular char: 7 bits per byte, low group first.
    DWGTest_BitWriter& WriteUnsignedModularChar(uint64_t v);
    //! MS: 15 bits per little-endian word, low word first.
    DWGTest_BitWriter& WriteModularShort(uint32_t v);
    //! The object type in the form of the writer's version.
    DWGTest_BitWriter& WriteObjectType(uint16_t type);

    // Handles, texts, colours ---------------------------------------------

    //! H with the fewest value bytes.
    DWGTest_BitWriter& WriteHandle(uint8_t code, uint64_t value);
    //! H with an explicit counter: the low `counter` bytes of value, big-endian
    //! (a counter above 8 writes leading zero bytes).
    DWGTest_BitWriter& WriteHandle(uint8_t code, unsigned counter, uint64_t value);
    //! T: R2000 a BS byte count and the bytes as given; later versions a BS
    //! unit count and the UTF-16 units of the UTF-8 text.
    DWGTest_BitWriter& WriteText(const std::string& text);
    //! T with raw UTF-16 units (R2007 and later).
    DWGTest_BitWriter& WriteText(const std::u16string& units);
    //! n RS units, without a count (TU of a known length).
    DWGTest_BitWriter& WriteUnicodeUnits(const std::u16string& units);
    //! CMC: values here, names into strings (which may be this writer).
    DWGTest_BitWriter& WriteColor(const DWGTest_Cmc& color, DWGTest_BitWriter& strings);

private:
    int32_t myVersion;
    uint64_t myBits = 0;
    std::vector<uint8_t> myBytes;
};

} // namespace dwgtest
