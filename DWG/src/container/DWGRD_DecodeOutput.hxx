// Where a decompressor writes: a buffer of fixed size, or one that grows as
// output is written, up to a limit, so that the size a stream states is
// never allocated before the stream has decoded to it. The decoders are
// templates over the two, so the fixed buffer of data pages costs nothing
// for the growing one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "DWGBase_Types.hxx"

namespace morva::internal {

//! The fixed buffer [out, out + capacity).
class DWGRD_FixedOutput
{
public:
    DWGRD_FixedOutput(uint8_t* out, std::size_t capacity) noexcept : myData(out), myCapacity(capacity) {}

    uint8_t* Data() const noexcept { return myData; }
    //! The most bytes the output takes.
    std::size_t Limit() const noexcept { return myCapacity; }
    //! How many of wanted bytes may be written at position at (at most the
    //! bytes written so far): wanted, or fewer at the limit.
    std::size_t Room(std::size_t at, std::size_t wanted) const noexcept
    {
        const std::size_t room = myCapacity - at;
        return wanted < room ? wanted : room;
    }

private:
    uint8_t* myData;
    std::size_t myCapacity;
};

//! The bytes of a buffer made larger as output comes, to at most a limit.
class DWGRD_GrowingOutput
{
public:
    //! firstSize is the size of grown's first allocation.
    DWGRD_GrowingOutput(DWGBase_Bytes& grown, std::size_t limit, std::size_t firstSize)
        : myGrown(&grown), myLimit(limit), myFirstSize(std::max<std::size_t>(firstSize, 1))
    {
        grown.clear();
    }

    //! The output; valid until the next call of Room.
    uint8_t* Data() const noexcept { return myData; }
    std::size_t Limit() const noexcept { return myLimit; }
    //! As DWGRD_FixedOutput::Room; the buffer grows (doubled, at least to
    //! what is wanted, at most to the limit) when it ends before.
    std::size_t Room(std::size_t at, std::size_t wanted)
    {
        if (mySize - at < wanted && mySize < myLimit) {
            const std::size_t needed = at + std::min(wanted, myLimit - at);
            const std::size_t doubled = mySize > myLimit / 2 ? myLimit : std::max(2 * mySize, myFirstSize);
            mySize = std::min(myLimit, std::max(needed, doubled));
            myGrown->resize(mySize);
            myData = myGrown->data();
        }
        return std::min(wanted, mySize - at);
    }

private:
    DWGBase_Bytes* myGrown;
    uint8_t* myData = nullptr;
    std::size_t mySize = 0;
    std::size_t myLimit;
    std::size_t myFirstSize;
};

//! The first allocation of an output that grows from a stream of inputSize
//! bytes: four times its size (system pages decode to about that), at least
//! 4 KB.
constexpr std::size_t DWGRD_FirstDecodeSize(std::size_t inputSize) noexcept
{
    return inputSize < 1024 ? 4096 : 4 * inputSize;
}

} // namespace morva::internal
