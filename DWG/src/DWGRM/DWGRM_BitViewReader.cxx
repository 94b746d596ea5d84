#include "DWGRM_BitViewReader.hxx"

#include <Base_UnicodeConvert.hxx>

#include "DWGRM_Version.hxx"

namespace morva::internal {

int32_t DWGRM_BitViewReader::ReadModularChar() noexcept
{
    uint32_t value = 0;
    bool negative = false;
    if (myLimit - myPos >= 40) {
        // All five groups lie in the range: take them from one fetched word.
        uint64_t word = Load64(myPos >> 3) << (myPos & 7);
        unsigned group = 0;
        for (; group < 5; ++group) {
            const uint8_t b = static_cast<uint8_t>(word >> 56);
            word <<= 8;
            if (b & 0x80) {
                value |= static_cast<uint32_t>(static_cast<uint64_t>(b & 0x7F) << (7 * group));
                continue;
            }
            value |= static_cast<uint32_t>(static_cast<uint64_t>(b & 0x3F) << (7 * group));
            negative = (b & 0x40) != 0;
            ++group;
            break;
        }
        myPos += 8 * group;
    } else {
        const bool earlier = myOverrun;
        myOverrun = false;
        for (unsigned group = 0; group < 5; ++group) {
            const uint8_t b = ReadRawChar();
            if (b & 0x80) {
                value |= static_cast<uint32_t>(static_cast<uint64_t>(b & 0x7F) << (7 * group));
                continue;
            }
            value |= static_cast<uint32_t>(static_cast<uint64_t>(b & 0x3F) << (7 * group));
            negative = (b & 0x40) != 0;
            break;
        }
        const bool cut = myOverrun;
        myOverrun = earlier || cut;
        if (cut) {
            return 0; // cut off by the end: no partial value
        }
    }
    // Negated in unsigned arithmetic: a magnitude of 2^31 or more must not
    // overflow a signed negation.
    return static_cast<int32_t>(negative ? 0u - value : value);
}

uint64_t DWGRM_BitViewReader::ReadUnsignedModularChar(unsigned maxBytes) noexcept
{
    const bool earlier = myOverrun;
    myOverrun = false;
    uint64_t value = 0;
    for (unsigned i = 0; i < maxBytes; ++i) {
        const uint8_t b = ReadRawChar();
        const unsigned shift = 7 * i;
        if (shift < 64) {
            value |= static_cast<uint64_t>(b & 0x7F) << shift;
        }
        if (!(b & 0x80)) {
            break;
        }
    }
    const bool cut = myOverrun;
    myOverrun = earlier || cut;
    return cut ? 0 : value; // no partial value when cut off by the end
}

uint32_t DWGRM_BitViewReader::ReadModularShort() noexcept
{
    const bool earlier = myOverrun;
    myOverrun = false;
    uint64_t value = 0;
    for (unsigned word = 0; word < 3; ++word) {
        const uint16_t w = ReadRawShort();
        value |= static_cast<uint64_t>(w & 0x7FFF) << (15 * word);
        if (!(w & 0x8000)) {
            break;
        }
    }
    const bool cut = myOverrun;
    myOverrun = earlier || cut;
    return cut ? 0 : static_cast<uint32_t>(value); // no partial value when cut off by the end
}

uint16_t DWGRM_BitViewReader::ReadObjectType() noexcept
{
    if (DWGRM_Version::Before(myVersion, DWGRM_Version::kR2010)) {
        return ReadBitShort();
    }
    switch (ReadBits(2)) {
    case 0: return ReadRawChar();
    case 1: return static_cast<uint16_t>(0x1F0 + ReadRawChar());
    default: return ReadRawShort();
    }
}

DWGSchema_FullColor DWGRM_BitViewReader::ReadColor(DWGRM_BitViewReader& strings)
{
    DWGSchema_FullColor color;
    if (DWGRM_Version::Before(myVersion, DWGRM_Version::kR2004)) {
        // A colour index only. A negative index is a layer that is switched
        // off; it keeps the colour of its absolute value.
        const int32_t index = static_cast<int16_t>(ReadBitShort());
        if (index < 0) {
            color.kind = DWGSchema_FullColor::ColorIndex;
            color.rgba = AciColorToRGBA(static_cast<uint32_t>(-index));
        } else if (index >= 1 && index <= 255) {
            color.kind = DWGSchema_FullColor::ColorIndex;
            color.rgba = AciColorToRGBA(static_cast<uint32_t>(index));
        } else if (index > 257) {
            color.kind = DWGSchema_FullColor::ByLayer;
            color.rgba = AciColorToRGBA(static_cast<uint32_t>(index));
        } else if (index == 0) {
            color.kind = DWGSchema_FullColor::ByBlock;
        } else if (index == 256) {
            color.kind = DWGSchema_FullColor::ByLayer;
        } else {
            color.kind = DWGSchema_FullColor::None; // 257
        }
        return color;
    }

    ReadBitShort();                    // BS 62: colour index, superseded by the value below
    const uint32_t value = ReadBitLong(); // BL 420: method byte and RGB
    const uint8_t flags = ReadRawChar();  // RC: 1 colour name follows, 2 book name follows
    if (flags & 1) {
        color.colorName = strings.ReadText(); // T 430
    }
    if (flags & 2) {
        color.bookName = strings.ReadText();
    }
    switch (value >> 24) {
    case 0xC0: color.kind = DWGSchema_FullColor::ByLayer; break;
    case 0xC1: color.kind = DWGSchema_FullColor::ByBlock; break;
    case 0xC2:
        color.kind = DWGSchema_FullColor::TrueColor;
        color.rgba.r = static_cast<uint8_t>(value >> 16);
        color.rgba.g = static_cast<uint8_t>(value >> 8);
        color.rgba.b = static_cast<uint8_t>(value);
        color.rgba.a = 0xFF;
        break;
    case 0xC3:
        color.kind = DWGSchema_FullColor::ColorIndex;
        color.rgba = AciColorToRGBA(value & 0xFF);
        break;
    default: color.kind = DWGSchema_FullColor::None; break; // 0xC5, 0xC8 and unknown methods
    }
    return color;
}

DWGBase_String DWGRM_BitViewReader::ReadText()
{
    const uint16_t length = ReadBitShort();
    if (length == 0) {
        return DWGBase_String();
    }
    if (!DWGRM_Version::Is(myVersion, DWGRM_Version::kR2000)) {
        return ReadUnicodeText(length);
    }
    if (uint64_t(length) * 8 > BitsRemaining()) {
        myPos = myLimit;
        myOverrun = true;
        return DWGBase_String();
    }
    DWGBase_String text;
    text.reserve(length);
    bool ended = false;
    for (uint16_t i = 0; i < length; ++i) {
        const char c = static_cast<char>(ReadRawChar());
        ended = ended || c == '\0';
        if (!ended) {
            text.push_back(c);
        }
    }
    return text;
}

DWGBase_String DWGRM_BitViewReader::ReadUnicodeText(uint32_t units)
{
    if (uint64_t(units) * 16 > BitsRemaining()) {
        myPos = myLimit;
        myOverrun = true;
        return DWGBase_String();
    }
    // Units are gathered in chunks so that a surrogate pair split across a
    // chunk boundary is still joined: a trailing high surrogate waits for the
    // next chunk.
    DWGBase_String text;
    text.reserve(units);
    char16_t chunk[257];
    std::size_t held = 0;
    uint32_t left = units;
    while (left > 0) {
        const uint32_t take = left < 256 ? left : 256;
        for (uint32_t i = 0; i < take; ++i) {
            chunk[held++] = static_cast<char16_t>(ReadRawShort());
        }
        left -= take;
        std::size_t convert = held;
        if (left > 0 && chunk[held - 1] >= 0xD800 && chunk[held - 1] <= 0xDBFF) {
            --convert;
        }
        Base_Unicode::AppendUTF16To(chunk, convert, text);
        held -= convert;
        if (held) {
            chunk[0] = chunk[convert];
        }
    }
    return text;
}

DWGBase_Bytes DWGRM_BitViewReader::ReadBytes(std::size_t n)
{
    if (uint64_t(n) * 8 > BitsRemaining()) {
        myPos = myLimit;
        myOverrun = true;
        return DWGBase_Bytes();
    }
    if (n == 0) {
        return DWGBase_Bytes(); // no memcpy to the null data of an empty vector
    }
    DWGBase_Bytes bytes(n);
    if ((myPos & 7) == 0) {
        std::memcpy(bytes.data(), myData + (myPos >> 3), n);
        myPos += uint64_t(n) * 8;
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            bytes[i] = ReadRawChar();
        }
    }
    return bytes;
}

} // namespace morva::internal
