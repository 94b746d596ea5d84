// Where a decompressor writes: a buffer of fixed size, or one that grows as
// output is written, up to a limit, so that the size a stream states is
// never allocated before the stream has decoded to it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "DWGBase_Types.hxx"

namespace morva::internal {

class DWGRD_DecodeOutput
{
public:
    //! The fixed buffer [out, out + capacity).
    DWGRD_DecodeOutput(uint8_t* out, std::size_t capacity) noexcept : myData(out), mySize(capacity), myLimit(capacity)
    {
    }
    //! The bytes of grown, made larger as output comes, to at most limit;
    //! firstSize is the size of its first allocation.
    DWGRD_DecodeOutput(DWGBase_Bytes& grown, std::size_t limit, std::size_t firstSize)
        : myGrown(&grown), myLimit(limit), myFirstSize(std::max<std::size_t>(firstSize, 1))
    {
        grown.clear();
    }

    //! The output; valid until the next call of Room.
    uint8_t* Data() const noexcept { return myData; }
    //! The most bytes the output takes.
    std::size_t Limit() const noexcept { return myLimit; }
    //! How many of wanted bytes may be written at position at (at most the
    //! bytes written so far): wanted, or fewer at the limit.
    std::size_t Room(std::size_t at, std::size_t wanted)
    {
        if (mySize - at >= wanted) {
            return wanted;
        }
        if (myGrown && mySize < myLimit) {
            Grow(at + std::min(wanted, myLimit - at));
        }
        return std::min(wanted, mySize - at);
    }

private:
    // Doubles the buffer (at least to needed, at most to the limit).
    void Grow(std::size_t needed)
    {
        const std::size_t doubled = mySize > myLimit / 2 ? myLimit : std::max(2 * mySize, myFirstSize);
        mySize = std::min(myLimit, std::max(needed, doubled));
        myGrown->resize(mySize);
        myData = myGrown->data();
    }

    DWGBase_Bytes* myGrown = nullptr;
    uint8_t* myData = nullptr;
    std::size_t mySize = 0;
    std::size_t myLimit = 0;
    std::size_t myFirstSize = 0;
};

//! The first allocation of an output that grows from a stream of inputSize
//! bytes: four times its size (system pages decode to about that), at least
//! 4 KB.
constexpr std::size_t DWGRD_FirstDecodeSize(std::size_t inputSize) noexcept
{
    return inputSize < 1024 ? 4096 : 4 * inputSize;
}

} // namespace morva::internal
