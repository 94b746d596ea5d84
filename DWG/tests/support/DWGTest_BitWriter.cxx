/*
 * Packs values bit by bit into a growing byte buffer, in the encodings of DWG files, so that tests
 * can build input and read it back through Reader(). WriteBits keeps the bit count and the buffer
 * in step, and values need not start on a byte boundary. The writers return the object itself so
 * that calls can be chained. The writer's version picks the layout of object types, texts and
 * colours.
 */
#include "DWGTest_BitWriter.hxx"

#include <cstring>
#include <stdexcept>

#include <Base_UTF16String.hxx>

namespace dwgtest {

using morva::internal::DWGRM_BitViewReader;
namespace Version = morva::internal::DWGRM_Version;

DWGRM_BitViewReader DWGTest_BitWriter::Reader() const
{
    // The reader is given pointers into myBytes, and a later write may move that buffer, so finish
    // writing first. The range ends at myBits, which leaves out the unused bits of the last byte.
    return DWGRM_BitViewReader(myBytes.data(), myBytes.data() + myBytes.size(), 0, myBits, myVersion);
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteBits(uint64_t value, unsigned n)
{
    if (n > 64) {
        throw std::invalid_argument("WriteBits: more than 64 bits");
    }
    // The highest bit goes first: value 5 with n = 3 writes 1, 0, 1, which makes 0xA0 in an empty
    // buffer. New bytes start at zero because the loop only sets bits and never clears them.
    for (unsigned i = n; i-- > 0;) {
        const unsigned bitInByte = static_cast<unsigned>(myBits & 7);
        if (bitInByte == 0) {
            myBytes.push_back(0);
        }
        if ((value >> i) & 1) {
            myBytes.back() |= static_cast<uint8_t>(0x80 >> bitInByte);
        }
        ++myBits;
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteBitString(const std::string& bits)
{
    for (char c : bits) {
        if (c == '0' || c == '1') {
            WriteBit(c == '1');
        } else if (c != ' ') {
            // Spaces may group the digits. The bits before a bad character have already been
            // written when this throws.
            throw std::invalid_argument("WriteBitString: not a bit: " + bits);
        }
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteRawShort(uint16_t v)
{
    // Low byte first: 0x1234 goes out as 0x34, 0x12.
    return WriteRawChar(static_cast<uint8_t>(v)).WriteRawChar(static_cast<uint8_t>(v >> 8));
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteRawLong(uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        WriteRawChar(static_cast<uint8_t>(v >> (8 * i)));
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteRawLongLong(uint64_t v)
{
    for (int i = 0; i < 8; ++i) {
        WriteRawChar(static_cast<uint8_t>(v >> (8 * i)));
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteRawDouble(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return WriteRawLongLong(bits);
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteBytes(const std::vector<uint8_t>& bytes)
{
    for (uint8_t b : bytes) {
        WriteRawChar(b);
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::Append(const DWGTest_BitWriter& other)
{
    for (uint64_t i = 0; i < other.myBits; ++i) {
        // Goes bit by bit because this writer may stand in the middle of a byte. For i = 10 it
        // reads byte 1 shifted right by 5, the third bit from the top.
        WriteBit((other.myBytes[i >> 3] >> (7 - (i & 7))) & 1);
    }
    return *this;
}

// Picks the shortest form. 0 and 256 are a bare prefix, 5 takes 10 bits and 300 takes 18.
DWGTest_BitWriter& DWGTest_BitWriter::WriteBitShort(uint16_t v)
{
    if (v == 0) {
        return WriteBitShortAs(2);
    }
    if (v == 256) {
        return WriteBitShortAs(3);
    }
    return WriteBitShortAs(v < 256 ? 1 : 0, v);
}

// Lets a caller force a longer form than needed, such as 5 with prefix 0. Prefix 1 keeps the low
// byte of the payload; 2 and 3 ignore it.
DWGTest_BitWriter& DWGTest_BitWriter::WriteBitShortAs(unsigned prefix, uint16_t payload)
{
    WriteBits(prefix, 2);
    if (prefix == 0) {
        WriteRawShort(payload);
    } else if (prefix == 1) {
        WriteRawChar(static_cast<uint8_t>(payload));
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteBitLong(uint32_t v)
{
    if (v == 0) {
        return WriteBitLongAs(2);
    }
    // 256 has no prefix of its own here, unlike in the short form, and takes four bytes.
    return WriteBitLongAs(v < 256 ? 1 : 0, v);
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteBitLongAs(unsigned prefix, uint32_t payload)
{
    WriteBits(prefix, 2);
    if (prefix == 0) {
        WriteRawLong(payload);
    } else if (prefix == 1) {
        WriteRawChar(static_cast<uint8_t>(payload));
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteBitLongLong(uint64_t v)
{
    unsigned n = 0;
    // Counts the bytes up to the highest nonzero one: 0 gives 0 and 0x1234 gives 2. Testing n < 8
    // first keeps the shift below 64, beyond which it is undefined.
    while (n < 8 && (v >> (8 * n)) != 0) {
        ++n;
    }
    if (n > 7) {
        throw std::invalid_argument("WriteBitLongLong: a BLL holds at most 7 bytes");
    }
    WriteBits(n, 3);
    for (unsigned i = 0; i < n; ++i) {
        WriteRawChar(static_cast<uint8_t>(v >> (8 * i)));
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteBitDouble(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    if (v == 1.0) {
        return WriteBits(1, 2);
    }
    if (bits == 0) { // +0.0 only: -0.0 needs its sign bit
        return WriteBits(2, 2);
    }
    WriteBits(0, 2);
    return WriteRawDouble(v);
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteBitDoubleWithDefault(double value, double defaultValue)
{
    uint64_t v, d;
    std::memcpy(&v, &value, 8);
    std::memcpy(&d, &defaultValue, 8);
    // Bit patterns are compared, not numbers, so 0.0 and -0.0 count as different.
    if (v == d) {
        return WriteBits(0, 2);
    }
    if ((v >> 32) == (d >> 32)) {
        WriteBits(1, 2);
        return WriteRawLong(static_cast<uint32_t>(v));
    }
    if ((v >> 48) == (d >> 48)) {
        WriteBits(2, 2);
        // Six bytes remain, and not in plain low-first order: bytes 4 and 5 come before bytes 0 to
        // 3.
        WriteRawChar(static_cast<uint8_t>(v >> 32));
        WriteRawChar(static_cast<uint8_t>(v >> 40));
        return WriteRawLong(static_cast<uint32_t>(v));
    }
    WriteBits(3, 2);
    return WriteRawDouble(value);
}

DWGTest_BitWriter& DWGTest_BitWriter::Write3BitDouble(double x, double y, double z)
{
    return WriteBitDouble(x).WriteBitDouble(y).WriteBitDouble(z);
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteModularChar(int32_t v)
{
    const bool negative = v < 0;
    // Negating as unsigned also works for the smallest int32_t, where -v would overflow.
    uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    // 7-bit groups while more than the last group's 6 bits remain.
    while (magnitude >= 0x40) {
        WriteRawChar(static_cast<uint8_t>(0x80 | (magnitude & 0x7F)));
        magnitude >>= 7;
    }
    // The last byte gives bit 0x40 to the sign, so -5 is 0x45, and 64 needs two bytes: 0xC0, 0x00.
    return WriteRawChar(static_cast<uint8_t>(magnitude | (negative ? 0x40 : 0)));
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteUnsignedModularChar(uint64_t v)
{
    // Without a sign the last byte keeps all seven bits: 300 becomes 0xAC, 0x02.
    while (v >= 0x80) {
        WriteRawChar(static_cast<uint8_t>(0x80 | (v & 0x7F)));
        v >>= 7;
    }
    return WriteRawChar(static_cast<uint8_t>(v));
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteModularShort(uint32_t v)
{
    // The same scheme in 16-bit units with 15 value bits: 0x8000 becomes 0x8000, 0x0001.
    while (v >= 0x8000) {
        WriteRawShort(static_cast<uint16_t>(0x8000 | (v & 0x7FFF)));
        v >>= 15;
    }
    return WriteRawShort(static_cast<uint16_t>(v));
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteObjectType(uint16_t type)
{
    if (Version::Before(myVersion, Version::kR2010)) {
        return WriteBitShort(type);
    }
    if (type < 0x100) {
        WriteBits(0, 2);
        return WriteRawChar(static_cast<uint8_t>(type));
    }
    // Types 0x1F0 to 0x2EF fit in one byte once the base is subtracted: 0x1F4 is written as 4.
    if (type >= 0x1F0 && type < 0x1F0 + 0x100) {
        WriteBits(1, 2);
        return WriteRawChar(static_cast<uint8_t>(type - 0x1F0));
    }
    WriteBits(2, 2);
    return WriteRawShort(type);
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteHandle(uint8_t code, uint64_t value)
{
    unsigned counter = 0;
    // Finds the fewest bytes that hold the value. Code 5 with 0x1A2 gives 0x52, 0x01, 0xA2; a zero
    // value is the code byte alone.
    while (counter < 8 && (value >> (8 * counter)) != 0) {
        ++counter;
    }
    return WriteHandle(code, counter, value);
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteHandle(uint8_t code, unsigned counter, uint64_t value)
{
    if (code > 15 || counter > 15) {
        throw std::invalid_argument("WriteHandle: code and counter are 4 bits each");
    }
    WriteRawChar(static_cast<uint8_t>(code << 4 | counter));
    for (unsigned i = counter; i-- > 0;) {
        // High byte first, unlike the raw numbers. A larger counter pads with leading zeros, and
        // the test on i avoids a shift of 64 or more.
        WriteRawChar(i < 8 ? static_cast<uint8_t>(value >> (8 * i)) : 0);
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteText(const std::string& text)
{
    // Older versions count and store the bytes as they stand. Later ones count UTF-16 units, so a
    // letter of two UTF-8 bytes can count as one.
    if (Version::Before(myVersion, Version::kR2007)) {
        WriteBitShort(static_cast<uint16_t>(text.size()));
        for (char c : text) {
            WriteRawChar(static_cast<uint8_t>(c));
        }
        return *this;
    }
    std::u16string units;
    morva::Base_Unicode::AppendUTF8AsUTF16(text.data(), text.size(), units);
    return WriteText(units);
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteText(const std::u16string& units)
{
    WriteBitShort(static_cast<uint16_t>(units.size()));
    return WriteUnicodeUnits(units);
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteUnicodeUnits(const std::u16string& units)
{
    for (char16_t u : units) {
        WriteRawShort(static_cast<uint16_t>(u));
    }
    return *this;
}

DWGTest_BitWriter& DWGTest_BitWriter::WriteColor(const DWGTest_Cmc& color, DWGTest_BitWriter& strings)
{
    WriteBitShort(color.index);
    if (Version::Before(myVersion, Version::kR2004)) {
        return *this;
    }
    WriteBitLong(color.value);
    WriteRawChar(color.flags);
    // Names go to the separate strings writer, the colour's name before the book's; only the flags
    // here tell which of them to expect.
    if (color.flags & 1) {
        strings.WriteText(color.colorName);
    }
    if (color.flags & 2) {
        strings.WriteText(color.bookName);
    }
    return *this;
}

} // namespace dwgtest
