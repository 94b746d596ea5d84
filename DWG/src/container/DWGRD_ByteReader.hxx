// A checked little-endian reader over a byte span. Every read is tested
// against the span's end before it is made; a read that does not fit throws
// DWGBase_Exception naming what was being read, where and how much was left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "DWGRD_ByteSpan.hxx"

namespace morva::internal {

class DWGRD_ByteReader
{
public:
    //! what names the data in messages ("page map", "section map", ...).
    DWGRD_ByteReader(DWGRD_ByteSpan span, const char* what) noexcept : mySpan(span), myWhat(what) {}

    std::size_t Size() const noexcept { return mySpan.Size(); }
    std::size_t Position() const noexcept { return myPos; }
    std::size_t Remaining() const noexcept { return Size() - myPos; }
    bool AtEnd() const noexcept { return myPos == Size(); }
    //! Whether n more bytes can be read.
    bool CanRead(std::size_t n) const noexcept { return n <= Remaining(); }

    uint8_t ReadU8() { return *Take(1); }
    uint16_t ReadU16()
    {
        const uint8_t* p = Take(2);
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    uint32_t ReadU32() { return LoadU32(Take(4)); }
    int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
    uint64_t ReadU64()
    {
        const uint8_t* p = Take(8);
        return static_cast<uint64_t>(LoadU32(p)) | (static_cast<uint64_t>(LoadU32(p + 4)) << 32);
    }
    //! The next n bytes as a span of the underlying data.
    DWGRD_ByteSpan ReadSpan(std::size_t n)
    {
        const uint8_t* p = Take(n);
        return {p, p + n};
    }
    void Skip(std::size_t n) { Take(n); }
    //! Moves to an absolute position; the end itself is a valid position.
    void Seek(std::size_t position);

    static uint32_t LoadU32(const uint8_t* p) noexcept
    {
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16)
               | (static_cast<uint32_t>(p[3]) << 24);
    }
    static uint64_t LoadU64(const uint8_t* p) noexcept
    {
        return static_cast<uint64_t>(LoadU32(p)) | (static_cast<uint64_t>(LoadU32(p + 4)) << 32);
    }

private:
    const uint8_t* Take(std::size_t n)
    {
        if (n > Remaining()) {
            Overrun(n);
        }
        const uint8_t* p = mySpan.begin + myPos;
        myPos += n;
        return p;
    }
    [[noreturn]] void Overrun(std::size_t n) const;

    DWGRD_ByteSpan mySpan;
    const char* myWhat;
    std::size_t myPos = 0;
};

//! Whether [offset, offset + size) lies within a run of total bytes, without
//! overflow.
constexpr bool DWGRD_FitsIn(uint64_t offset, uint64_t size, uint64_t total) noexcept
{
    return offset <= total && size <= total - offset;
}

} // namespace morva::internal
