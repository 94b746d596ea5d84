#include "DWGRD_DeinterleaveRSBlocks.hxx"

#include <algorithm>
#include <limits>
#include <string>

#include "DWGBase_Exception.hxx"

namespace morva::internal {

uint64_t DWGRD_RSExtent(std::size_t k, uint64_t n, uint64_t used)
{
    if (used == 0 || k == 0) {
        return 0;
    }
    if (used == 1) {
        return 1;
    }
    // Byte t is byte t % k of codeword t / k, stored at (t % k) * n + t / k.
    if (n > (std::numeric_limits<uint64_t>::max() >> 9)) {
        return std::numeric_limits<uint64_t>::max();
    }
    const uint64_t full = used / k;
    const uint64_t rest = used % k;
    uint64_t extent = 0;
    if (full > 0) {
        extent = (k - 1) * n + full;
    }
    if (rest > 0) {
        extent = std::max(extent, (rest - 1) * n + full + 1);
    }
    return extent;
}

DWGBase_Bytes DWGRD_DeinterleaveRSBlocks(std::size_t k, DWGRD_ByteSpan run, uint64_t n, uint64_t used)
{
    if (k == 0 || k > DWGRD_kRSCodeword) {
        throw DWGBase_Exception("Reed-Solomon run: " + std::to_string(k) + " data bytes per codeword");
    }
    if (n > std::numeric_limits<uint64_t>::max() / k || used > n * k) {
        throw DWGBase_Exception("Reed-Solomon run: " + std::to_string(used) + " data bytes asked of "
                                + std::to_string(n) + " codewords of " + std::to_string(k));
    }
    const uint64_t extent = DWGRD_RSExtent(k, n, used);
    if (extent > run.Size()) {
        throw DWGBase_Exception("Reed-Solomon run: " + std::to_string(used) + " data bytes of " + std::to_string(n)
                                + " codewords reach " + std::to_string(extent) + " bytes, only "
                                + std::to_string(run.Size()) + " present");
    }
    DWGBase_Bytes out(static_cast<std::size_t>(used));
    const uint8_t* in = run.begin;
    const std::size_t stride = static_cast<std::size_t>(n);
    for (std::size_t i = 0, t = 0; t < out.size(); ++i) {
        const std::size_t count = std::min<std::size_t>(k, out.size() - t);
        const uint8_t* from = in + i;
        for (std::size_t j = 0; j < count; ++j) {
            out[t + j] = from[j * stride];
        }
        t += count;
    }
    return out;
}

} // namespace morva::internal
