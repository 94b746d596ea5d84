// Micro-benchmark of the bit reader: decodes buffers of value codes in the mix
// that object data has (mostly BS, BL, BD and bits, some RD, MC and handles),
// at unaligned positions, and reports values per second.
//
//   bitreader_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "DWGRM_BitViewReader.hxx"

using morva::internal::DWGRM_BitViewReader;

namespace {

// A minimal bit packer for the benchmark's input.
class Packer
{
public:
    // Writes the low n bits of the value, most significant first, and within a byte from the top
    // bit down. With 3 bits already written, Bits(1, 2) puts a 0 at bit 3 and a 1 at bit 4, which
    // sets 0x80 >> 4 = 0x08 in the first byte.
    void Bits(uint64_t value, unsigned n)
    {
        for (unsigned i = n; i-- > 0;) {
            // A byte is appended as zero only when the count reaches a multiple of eight, so 0
            // bits need no store and only 1 bits are ORed in.
            if ((myBits & 7) == 0) {
                myBytes.push_back(0);
            }
            if ((value >> i) & 1) {
                myBytes.back() |= static_cast<uint8_t>(0x80 >> (myBits & 7));
            }
            ++myBits;
        }
    }
    // Emits the lowest byte first, at whatever bit position the stream has reached: Raw(0x1234, 2)
    // writes 0x34 and then 0x12, with no alignment.
    void Raw(uint64_t value, unsigned bytes)
    {
        for (unsigned i = 0; i < bytes; ++i) {
            Bits((value >> (8 * i)) & 0xFF, 8);
        }
    }
    const std::vector<uint8_t>& Bytes() const { return myBytes; }
    uint64_t BitCount() const { return myBits; }

private:
    std::vector<uint8_t> myBytes;
    uint64_t myBits = 0;
};

enum Code : uint8_t { kBit, kBS, kBL, kBD, kRD, kMC, kH, kRC };

struct Input
{
    // The order in which the values were packed. Decode replays it, because the stream itself does
    // not say which kind of value comes next.
    std::vector<Code> codes;
    std::vector<uint8_t> bytes;
    uint64_t bits = 0;
};

// Draws each code uniformly from the mix, so an entry listed several times weighs more: three kBD
// among twelve entries make about a quarter of the values.
Input MakeInput(std::size_t count, const std::vector<Code>& mix)
{
    // The fixed seed gives the same input on every run, which keeps timings comparable.
    std::mt19937_64 rng(12345);
    Input input;
    Packer p;
    p.Bits(0, 3); // start unaligned
    for (std::size_t i = 0; i < count; ++i) {
        const Code code = mix[rng() % mix.size()];
        input.codes.push_back(code);
        const uint64_t r = rng();
        switch (code) {
        case kBit: p.Bits(r & 1, 1); break;
        case kBS:
            // A two-bit prefix selects the form: 0 has two raw bytes after it, 1 has one, 2 and 3
            // have none. The low bits of r pick the case, so the payload is taken from r >> 8.
            switch (r % 4) {
            case 0: p.Bits(0, 2); p.Raw(r >> 8, 2); break;
            case 1: p.Bits(1, 2); p.Raw(r >> 8, 1); break;
            default: p.Bits(r % 4, 2); break;
            }
            break;
        case kBL:
            switch (r % 3) {
            case 0: p.Bits(0, 2); p.Raw(r >> 8, 4); break;
            case 1: p.Bits(1, 2); p.Raw(r >> 8, 1); break;
            default: p.Bits(2, 2); break;
            }
            break;
        case kBD:
            if (r % 2) {
                // Dividing by 7 mostly gives fractions that fill the mantissa. The bit pattern is
                // then copied out and packed low byte first.
                double d = static_cast<double>(r % 100000) / 7.0;
                uint64_t b;
                std::memcpy(&b, &d, 8);
                p.Bits(0, 2);
                p.Raw(b, 8);
            } else {
                p.Bits(1 + r % 2, 2);
            }
            break;
        case kRD: p.Raw(r, 8); break;
        case kMC:
            // Odd draws make a two-byte value: the set top bit of the first byte says that another
            // follows, and the clear top bit of the last one ends it.
            if (r % 2) {
                p.Raw(0x80 | (r & 0x7F), 1);
            }
            p.Raw((r >> 8) & 0x7F, 1);
            break;
        case kH: {
            // The low half of the lead byte holds the number of bytes that follow, 1 to 3, so n =
            // 2 gives 0x52 and two more bytes.
            const unsigned n = 1 + r % 3;
            p.Raw(0x50 | n, 1);
            for (unsigned k = 0; k < n; ++k) {
                p.Raw(r >> (8 * k + 16), 1);
            }
            break;
        }
        case kRC: p.Raw(r, 1); break;
        }
    }
    input.bytes = p.Bytes();
    input.bits = p.BitCount();
    return input;
}

void Decode(benchmark::State& state, const std::vector<Code>& mix)
{
    // The input of 65536 values is built before the timed loop, so packing costs nothing in the
    // result.
    const Input input = MakeInput(1 << 16, mix);
    for (auto _ : state) {
        // Each pass starts a new reader past the 3 padding bits that MakeInput writes, and the bit
        // count passed is shortened by the same 3.
        DWGRM_BitViewReader r(input.bytes.data(), input.bytes.data() + input.bytes.size(), 3, input.bits - 3, 1015);
        uint64_t sum = 0;
        double dsum = 0.0;
        for (Code code : input.codes) {
            switch (code) {
            case kBit: sum += r.ReadBit(); break;
            case kBS: sum += r.ReadBitShort(); break;
            case kBL: sum += r.ReadBitLong(); break;
            case kBD: dsum += r.ReadBitDouble(); break;
            case kRD: dsum += r.ReadRawDouble(); break;
            case kMC: sum += static_cast<uint32_t>(r.ReadModularChar()); break;
            case kH: sum += r.ReadHandle(); break;
            case kRC: sum += r.ReadRawChar(); break;
            }
        }
        // Checked once per pass, after all values, so that the test adds no cost to each read.
        if (r.Overrun()) {
            state.SkipWithError("input misread");
        }
        // The sums are handed over as used results; otherwise the compiler could drop the
        // decoding.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(dsum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * input.codes.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.bytes.size()));
}

void BM_ObjectMix(benchmark::State& state)
{
    Decode(state, {kBit, kBit, kBS, kBS, kBL, kBD, kBD, kBD, kRD, kMC, kH, kRC});
}
void BM_BitShorts(benchmark::State& state) { Decode(state, {kBS}); }
void BM_BitDoubles(benchmark::State& state) { Decode(state, {kBD}); }
void BM_RawDoubles(benchmark::State& state) { Decode(state, {kRD}); }
void BM_Handles(benchmark::State& state) { Decode(state, {kH}); }
void BM_ModularChars(benchmark::State& state) { Decode(state, {kMC}); }

} // namespace

BENCHMARK(BM_ObjectMix);
BENCHMARK(BM_BitShorts);
BENCHMARK(BM_BitDoubles);
BENCHMARK(BM_RawDoubles);
BENCHMARK(BM_Handles);
BENCHMARK(BM_ModularChars);

BENCHMARK_MAIN();
