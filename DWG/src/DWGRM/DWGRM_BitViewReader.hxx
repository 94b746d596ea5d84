// The cursor over a bit stream of a DWG section or object, with one read per
// value code. Bits are taken most significant first; raw multi-byte values are
// little-endian, handle bytes big-endian.
//
// The reader is bounded: it never touches memory outside [data, buffer end),
// and a read past its range yields zero bits and sets a sticky overrun flag
// that the caller tests once (per object, per section). No read allocates but
// the text and byte-vector reads; nothing throws.
//
//   code  operation                 code  operation
//   B     ReadBit                   BD    ReadBitDouble
//   BB    ReadBits(2)               DD    ReadBitDoubleWithDefault
//   3B    ReadBits(3)               3BD   Read3BitDouble
//   RC    ReadRawChar               RD    ReadRawDouble
//   RS    ReadRawShort              MC    ReadModularChar
//   RL    ReadRawLong               H     ReadHandle / ReadHandleRef
//   BS    ReadBitShort              T     ReadText
//   BL    ReadBitLong               TU    ReadUnicodeText
//   BLL   ReadBitLongLong           CMC   ReadColor
//   2RD   Read2RawDouble            2BD   Read2BitDouble
//   3RD   Read3RawDouble            MS    ReadModularShort
//   OT    ReadObjectType (BS before R2010, else a 2-bit prefix form)
#pragma once

#include <cstdint>
#include <cstring>

#include "DWGBase_Types.hxx"
#include "DWGSchema_Color.hxx"
#include "DWGRM_ItemBudget.hxx"

namespace morva::internal {

struct DWGRM_Point2d
{
    double x = 0.0;
    double y = 0.0;
};

struct DWGRM_Point3d
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

//! A handle reference as stored: its reference code and its value.
struct DWGRM_HandleRef
{
    uint8_t code = 0;
    uint64_t value = 0;
};

class DWGRM_BitViewReader
{
public:
    DWGRM_BitViewReader() = default;
    //! A reader over bitCount bits from startBit of data; bytes from bufferEnd
    //! on are never touched (the range is cut to them).
    DWGRM_BitViewReader(const uint8_t* data, const uint8_t* bufferEnd, uint64_t startBit, uint64_t bitCount,
                        int32_t version) noexcept
        : myData(data), myBufferEnd(bufferEnd), myPos(startBit), myLimit(startBit + bitCount), myVersion(version)
    {
        const uint64_t available = static_cast<uint64_t>(bufferEnd - data) * 8;
        if (myLimit > available || myLimit < myPos) {
            myLimit = available;
        }
        if (myPos > myLimit) {
            myPos = myLimit;
            myOverrun = true;
        }
    }

    // Cursor -----------------------------------------------------------------

    int32_t Version() const noexcept { return myVersion; }
    //! Bit position from the start of the underlying buffer.
    uint64_t Position() const noexcept { return myPos; }
    uint64_t Limit() const noexcept { return myLimit; }
    uint64_t BitsRemaining() const noexcept { return myLimit - myPos; }
    const uint8_t* Data() const noexcept { return myData; }
    const uint8_t* BufferEnd() const noexcept { return myBufferEnd; }
    //! Whether a read or seek went past the end (or a count was refused).
    bool Overrun() const noexcept { return myOverrun; }
    void SetOverrun() noexcept { myOverrun = true; }

    //! Moves to an absolute bit position; past the limit it stops at the limit
    //! and sets the overrun flag.
    void Seek(uint64_t position) noexcept
    {
        if (position > myLimit) {
            myPos = myLimit;
            myOverrun = true;
        } else {
            myPos = position;
        }
    }
    void Skip(uint64_t bits) noexcept
    {
        if (bits > myLimit - myPos) {
            myPos = myLimit;
            myOverrun = true;
        } else {
            myPos += bits;
        }
    }
    //! Cuts the range to end at an absolute bit position (never extends it).
    void SetLimit(uint64_t position) noexcept
    {
        if (position < myLimit) {
            myLimit = position < myPos ? myPos : position;
        }
    }

    //! The next n bits as a reader of their own; this reader skips them. A
    //! size past the end is cut to the bits left and sets the overrun flag.
    DWGRM_BitViewReader MakeSubReader(uint64_t bits) noexcept
    {
        if (bits > BitsRemaining()) {
            bits = BitsRemaining();
            myOverrun = true;
        }
        DWGRM_BitViewReader sub(*this);
        sub.myLimit = myPos + bits;
        sub.myOverrun = false;
        myPos += bits;
        return sub;
    }

    //! Object handle that relative references (codes 6, 8, 10, 12) resolve
    //! against; 0 keeps raw values.
    void SetReferenceHandle(uint64_t handle) noexcept { myReferrer = handle; }
    uint64_t ReferenceHandle() const noexcept { return myReferrer; }

    //! The budget that the counts of this view and of the views made from it
    //! take their items from; none by default.
    void SetItemBudget(DWGRM_ItemBudget* budget) noexcept { myItems = budget; }

    //! A count read from the file, accepted only when the bits left can hold
    //! that many items of at least minBitsPerItem bits each and the item
    //! budget, if any, has that many left. A count of zero or less gives 0; an
    //! impossible one gives 0 and sets the overrun flag.
    uint32_t BoundedCount(int64_t count, uint32_t minBitsPerItem) noexcept
    {
        if (count <= 0) {
            return 0;
        }
        const uint64_t perItem = minBitsPerItem ? minBitsPerItem : 1;
        if (static_cast<uint64_t>(count) > BitsRemaining() / perItem || count > 0x7FFFFFFF
            || (myItems && !myItems->Take(static_cast<uint64_t>(count)))) {
            myOverrun = true;
            return 0;
        }
        return static_cast<uint32_t>(count);
    }

    // Fixed-width codes -------------------------------------------------------

    //! The next n bits (0 to 57), right-aligned.
    uint64_t ReadBits(unsigned n) noexcept
    {
        if (n == 0) {
            return 0;
        }
        if (n > myLimit - myPos) {
            myPos = myLimit;
            myOverrun = true;
            return 0;
        }
        const uint64_t word = Load64(myPos >> 3);
        const uint64_t value = (word << (myPos & 7)) >> (64 - n);
        myPos += n;
        return value;
    }
    bool ReadBit() noexcept { return ReadBits(1) != 0; }
    uint8_t ReadRawChar() noexcept { return static_cast<uint8_t>(ReadBits(8)); }
    uint16_t ReadRawShort() noexcept { return __builtin_bswap16(static_cast<uint16_t>(ReadBits(16))); }
    uint32_t ReadRawLong() noexcept { return __builtin_bswap32(static_cast<uint32_t>(ReadBits(32))); }
    uint64_t ReadRawLongLong() noexcept
    {
        if (64 > myLimit - myPos) {
            myPos = myLimit;
            myOverrun = true;
            return 0;
        }
        const uint64_t byteIndex = myPos >> 3;
        const unsigned bit = static_cast<unsigned>(myPos & 7);
        uint64_t value = Load64(byteIndex);
        if (bit) {
            // The ninth byte lies inside the range: 64 bits from a non-zero bit
            // index reach into it.
            value = value << bit | static_cast<uint64_t>(myData[byteIndex + 8]) >> (8 - bit);
        }
        myPos += 64;
        return __builtin_bswap64(value);
    }
    double ReadRawDouble() noexcept { return AsDouble(ReadRawLongLong()); }
    DWGRM_Point2d Read2RawDouble() noexcept
    {
        DWGRM_Point2d p;
        p.x = ReadRawDouble();
        p.y = ReadRawDouble();
        return p;
    }
    DWGRM_Point3d Read3RawDouble() noexcept
    {
        DWGRM_Point3d p;
        p.x = ReadRawDouble();
        p.y = ReadRawDouble();
        p.z = ReadRawDouble();
        return p;
    }

    // Bit-coded values -------------------------------------------------------

    uint16_t ReadBitShort() noexcept
    {
        switch (ReadBits(2)) {
        case 0: return ReadRawShort();
        case 1: return ReadRawChar();
        case 2: return 0;
        default: return 256;
        }
    }
    uint32_t ReadBitLong() noexcept
    {
        switch (ReadBits(2)) {
        case 0: return ReadRawLong();
        case 1: return ReadRawChar();
        default: return 0;
        }
    }
    uint64_t ReadBitLongLong() noexcept
    {
        const unsigned n = static_cast<unsigned>(ReadBits(3));
        if (n * 8u > myLimit - myPos) {
            myPos = myLimit;
            myOverrun = true;
            return 0;
        }
        uint64_t value = 0;
        for (unsigned i = 0; i < n; ++i) {
            value |= static_cast<uint64_t>(ReadRawChar()) << (8 * i);
        }
        return value;
    }
    double ReadBitDouble() noexcept
    {
        switch (ReadBits(2)) {
        case 0: return ReadRawDouble();
        case 1: return 1.0;
        default: return 0.0;
        }
    }
    double ReadBitDoubleWithDefault(double defaultValue) noexcept
    {
        switch (ReadBits(2)) {
        case 0: return defaultValue;
        case 1: {
            uint64_t bits = AsBits(defaultValue);
            bits = (bits & 0xFFFFFFFF00000000ull) | ReadRawLong();
            return AsDouble(bits);
        }
        case 2: {
            uint64_t bits = AsBits(defaultValue);
            const uint64_t b4 = ReadRawChar();
            const uint64_t b5 = ReadRawChar();
            bits = (bits & 0xFFFF0000FFFFFFFFull) | b4 << 32 | b5 << 40;
            bits = (bits & 0xFFFFFFFF00000000ull) | ReadRawLong();
            return AsDouble(bits);
        }
        default: return ReadRawDouble();
        }
    }
    DWGRM_Point2d Read2BitDouble() noexcept
    {
        DWGRM_Point2d p;
        p.x = ReadBitDouble();
        p.y = ReadBitDouble();
        return p;
    }
    DWGRM_Point3d Read3BitDouble() noexcept
    {
        DWGRM_Point3d p;
        p.x = ReadBitDouble();
        p.y = ReadBitDouble();
        p.z = ReadBitDouble();
        return p;
    }
    //! BE: extrusion; R2000 and later store a flag bit for (0, 0, 1).
    DWGRM_Point3d ReadBitExtrusion() noexcept
    {
        if (ReadBit()) {
            return {0.0, 0.0, 1.0};
        }
        return Read3BitDouble();
    }
    //! BT: thickness; R2000 and later store a flag bit for 0.
    double ReadBitThickness() noexcept { return ReadBit() ? 0.0 : ReadBitDouble(); }

    //! MC: signed modular char, at most five groups, kept to 32 bits.
    int32_t ReadModularChar() noexcept;
    //! Unsigned modular char read byte-wise: 7 bits per byte, low group first,
    //! at most maxBytes bytes; digits beyond 64 bits are dropped.
    uint64_t ReadUnsignedModularChar(unsigned maxBytes) noexcept;
    //! MS: 16-bit little-endian words, 15 bits each, low word first; a word
    //! with its top bit set is followed by another. At most three words, kept
    //! to 32 bits.
    uint32_t ReadModularShort() noexcept;
    //! The object type: a BS before R2010; from R2010 a 2-bit prefix (00 an RC,
    //! 01 an RC plus 0x1F0, 10 and 11 an RS).
    uint16_t ReadObjectType() noexcept;

    // Handles ----------------------------------------------------------------

    //! H: the stored code and value, without resolving relative codes.
    DWGRM_HandleRef ReadHandleRef() noexcept
    {
        const uint8_t head = ReadRawChar();
        DWGRM_HandleRef ref;
        ref.code = head >> 4;
        const unsigned counter = head & 0x0F;
        if (counter * 8u > BitsRemaining()) {
            myPos = myLimit;
            myOverrun = true;
            return ref;
        }
        uint64_t value = 0;
        for (unsigned i = 0; i < counter; ++i) {
            value = value << 8 | ReadRawChar();
        }
        ref.value = value;
        return ref;
    }
    //! H: the handle a reference names; relative codes are resolved against
    //! the reference handle when one is set.
    uint64_t ReadHandle() noexcept
    {
        const DWGRM_HandleRef ref = ReadHandleRef();
        if (myReferrer == 0) {
            return ref.value;
        }
        switch (ref.code) {
        case 0x6: return myReferrer + 1;
        case 0x8: return myReferrer - 1;
        case 0xA: return myReferrer + ref.value;
        case 0xC: return myReferrer - ref.value;
        default: return ref.value;
        }
    }

    // Texts, bytes and colours ---------------------------------------------

    //! T: a BS length, then the text (R2000: bytes up to the first zero, in the
    //! drawing's code page; later: UTF-16 units, returned as UTF-8).
    DWGBase_String ReadText();
    //! TU: n UTF-16 units as UTF-8.
    DWGBase_String ReadUnicodeText(uint32_t units);
    //! n RC; fewer than n bytes left gives an empty vector and sets the flag.
    DWGBase_Bytes ReadBytes(std::size_t n);
    //! CMC: values from this reader, names from the string reader.
    DWGSchema_FullColor ReadColor(DWGRM_BitViewReader& strings);

private:
    uint64_t Load64(uint64_t byteIndex) const noexcept
    {
        const uint8_t* p = myData + byteIndex;
        if (myBufferEnd - p >= 8) {
            uint64_t v;
            std::memcpy(&v, p, 8);
            return __builtin_bswap64(v);
        }
        // Fewer than 8 bytes left: the missing low bytes read as zero, and
        // nothing at or after the buffer end is touched.
        const std::ptrdiff_t left = myBufferEnd - p;
        uint64_t v = 0;
        for (std::ptrdiff_t i = 0; i < 8; ++i) {
            v = v << 8 | (i < left ? p[i] : 0u);
        }
        return v;
    }
    static double AsDouble(uint64_t bits) noexcept
    {
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    static uint64_t AsBits(double d) noexcept
    {
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        return bits;
    }

    const uint8_t* myData = nullptr;
    const uint8_t* myBufferEnd = nullptr;
    uint64_t myPos = 0;
    uint64_t myLimit = 0;
    uint64_t myReferrer = 0;
    DWGRM_ItemBudget* myItems = nullptr;
    int32_t myVersion = 0;
    bool myOverrun = false;
};

} // namespace morva::internal
