// What all decoding of one file may produce together: its page map, its
// section map and its sections. Drawings decode to less than four times
// their size (the corpus: at most 3.6); the compression formats could give
// thousands of times, so a file may decode to at most 64 MB plus 16 times
// its size, and each map and section takes its share of that.
#pragma once

#include <cstdint>
#include <string>

namespace morva::internal {

class DWGRD_DecodeBudget
{
public:
    static constexpr uint64_t kPerFileByte = 16;
    static constexpr uint64_t kSlack = uint64_t(64) << 20;

    explicit DWGRD_DecodeBudget(uint64_t fileSize) noexcept;

    //! What a file of this size may decode to.
    static constexpr uint64_t Total(uint64_t fileSize) noexcept { return kSlack + kPerFileByte * fileSize; }

    //! What is not taken yet.
    uint64_t Left() const noexcept { return myTotal - myTaken; }
    //! Takes n bytes for what (named in the message); throws DWGBase_Exception
    //! when fewer are left.
    void Take(uint64_t n, const std::string& what);

private:
    uint64_t myFileSize;
    uint64_t myTotal;
    uint64_t myTaken = 0;
};

} // namespace morva::internal
