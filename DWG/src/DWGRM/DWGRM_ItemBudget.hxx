// What the counts of one file's objects may make together. A count is held
// to the bits left in its object, but one or two bits can stand for an item of
// 8 to 24 bytes (a double at its default, a point that repeats the one
// before), and a file's sections may decode to 64 MB plus 16 times its size:
// one object of such bits would make some 30 times that. All the items that
// the counts of one read accept together may hold what the file may decode
// to, at 16 bytes an item (a 2D point); a drawing of the corpus takes at most
// 1% of that (search_AC1027: 54,508 items of 6.2 million).
#pragma once

#include <cstdint>

#include "DWGRD_DecodeBudget.hxx"

namespace morva::internal {

class DWGRM_ItemBudget
{
public:
    static constexpr uint64_t kBytesPerItem = 16;

    explicit DWGRM_ItemBudget(uint64_t fileSize) noexcept
        : myLeft(DWGRD_DecodeBudget::Total(fileSize) / kBytesPerItem)
    {
    }

    //! Takes n items; false, and nothing left from then on, when fewer are
    //! left.
    bool Take(uint64_t n) noexcept
    {
        if (n > myLeft) {
            myLeft = 0;
            mySpent = true;
            return false;
        }
        myLeft -= n;
        return true;
    }
    //! Whether a count was refused.
    bool Spent() const noexcept { return mySpent; }

private:
    uint64_t myLeft;
    bool mySpent = false;
};

} // namespace morva::internal
