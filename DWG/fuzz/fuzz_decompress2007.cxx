// The R2007 decompressor: the first two bytes give the output size, the rest
// is the compressed input.
#include <cstdint>
#include <vector>

#include "FuzzQuietLog.hxx"
#include "DWGRD_Decompress2007.hxx"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace morva::internal;
    const std::size_t capacity = size >= 2 ? (data[0] | (data[1] << 8)) : 0;
    const std::vector<uint8_t> input(data + (size >= 2 ? 2 : size), data + size);
    std::vector<uint8_t> output(capacity);
    DWGRD_Decompress2007({input.data(), input.data() + input.size()}, output.data(), output.size());
    return 0;
}
