// How a decompression run ended.
#pragma once

#include <cstddef>

namespace morva::internal {

struct DWGRD_DecompressResult
{
    enum class Status
    {
        Complete,   //!< the end instruction or the end of the input was reached
        OutputFull, //!< the output reached its size; the rest of the input was not decoded
        Corrupt     //!< an instruction could not be decoded; the output holds what came before it
    };

    Status status = Status::Complete;
    std::size_t written = 0;        //!< bytes written to the output
    const char* problem = nullptr;  //!< for Corrupt: what was wrong
    std::size_t inputOffset = 0;    //!< for Corrupt: input offset of the instruction that failed

    bool IsCorrupt() const noexcept { return status == Status::Corrupt; }
};

} // namespace morva::internal
