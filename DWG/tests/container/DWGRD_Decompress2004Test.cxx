#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <Base_Memory.hxx>

#include "ContainerBuilders.hxx"
#include "DWGRD_Decompress2004.hxx"

using namespace morva::internal;
using Bytes = std::vector<uint8_t>;
using Status = DWGRD_DecompressResult::Status;

namespace {

struct Decoded
{
    Bytes out;
    DWGRD_DecompressResult result;
};

Decoded Decode(const Bytes& in, std::size_t capacity)
{
    Decoded d;
    d.out.assign(capacity, 0xEE);
    // A copy of exactly the input, so a read past it is caught by the sanitizers.
    const Bytes input(in);
    d.result = DWGRD_Decompress2004({input.data(), input.data() + input.size()}, d.out.data(), d.out.size());
    d.out.resize(d.result.written);
    return d;
}

Bytes Seq(std::size_t n, uint8_t first = 0)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = static_cast<uint8_t>(first + i * 7);
    }
    return b;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// A first literal of n >= 4 bytes: its length code, then the bytes.
Bytes FirstLiteral(const Bytes& bytes)
{
    Bytes out = dwgtest::LiteralStream2004(bytes);
    out.pop_back(); // the end instruction
    return out;
}

// The copy that instruction bytes should produce after prefix.
Bytes CopyBack(Bytes out, std::size_t length, std::size_t offset)
{
    const std::size_t from = out.size() - offset;
    for (std::size_t i = 0; i < length; ++i) {
        out.push_back(out[from + i]);
    }
    return out;
}

Bytes Word(std::size_t offsetField, unsigned literalBits)
{
    const unsigned w = static_cast<unsigned>(offsetField << 2) | literalBits;
    return {static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8)};
}

} // namespace

TEST(DWGRD_Decompress2004Test, LiteralThenEnd)
{
    const auto d = Decode({0x03, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x11}, 64);
    EXPECT_EQ(d.out, (Bytes{0x61, 0x62, 0x63, 0x64, 0x65, 0x66}));
    EXPECT_EQ(d.result.status, Status::Complete);
}

TEST(DWGRD_Decompress2004Test, LongFirstLiteralCountsZeroBytes)
{
    const Bytes payload = Seq(278);
    const auto d = Decode(Cat({{0x00, 0x00, 0x05}, payload, {0x11}}), 1000);
    EXPECT_EQ(d.out, payload);
}

TEST(DWGRD_Decompress2004Test, FirstByteOfSixteenOrMoreIsTheFirstOpcode)
{
    const auto d = Decode({0x11, 0x01, 0x02}, 16);
    EXPECT_TRUE(d.out.empty());
    EXPECT_EQ(d.result.status, Status::Complete);
    // A copy as first instruction reaches before the start of the output.
    const auto bad = Decode({0x41, 0x00, 0x11}, 16);
    EXPECT_EQ(bad.result.status, Status::Corrupt);
}

// Every opcode form: length, offset and the literal count that follows.
TEST(DWGRD_Decompress2004Test, EveryOpcodeForm)
{
    struct Case
    {
        const char* name;
        std::size_t prefix; // bytes of the first literal
        Bytes instruction;  // opcode and operands
        std::size_t length;
        std::size_t offset;
        std::size_t literal; // literal bytes after the copy (from the low bits)
    };
    const Case cases[] = {
        {"0x41 run of the last byte", 4, {0x41, 0x00}, 3, 1, 1},
        {"0x40..0xFF", 64, {0xB6, 0x05}, 10, 5 * 4 + 1 + 1, 2},
        {"0xFF", 1100, {0xFF, 0xFF}, 14, 255 * 4 + 1 + 3, 3},
        {"0x21..0x3F", 64, Cat({{0x22}, Word(9, 1)}), 4, 10, 1},
        {"0x3F", 64, Cat({{0x3F}, Word(40, 2)}), 33, 41, 2},
        {"0x20 long count", 600, Cat({{0x20, 0x07}, Word(499, 3)}), 7 + 0x21, 500, 3},
        {"0x20 long count with zero bytes", 600, Cat({{0x20, 0x00, 0x02}, Word(99, 1)}), 255 + 2 + 0x21, 100, 1},
        {"0x10 long count", 0x4100, Cat({{0x10, 0x00, 0x01}, Word(0, 1)}), 9 + 255 + 1, 0x4000, 1},
        {"0x12..0x17", 0x4100, Cat({{0x13}, Word(5, 2)}), 5, 0x4005, 2},
        {"0x19..0x1F adds 0x4000", 0x8100, Cat({{0x1A}, Word(3, 1)}), 4, 0x8003, 1},
        {"0x18 one length byte", 0x8100, Cat({{0x18, 0x20}, Word(0, 1)}), 0x20 + 9, 0x8000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes first = Seq(c.prefix, 3);
        const Bytes lit = Seq(c.literal, 200);
        const Bytes input = Cat({FirstLiteral(first), c.instruction, lit, {0x11}});
        const Bytes expected = Cat({CopyBack(first, c.length, c.offset), lit});
        const auto d = Decode(input, expected.size() + 100);
        EXPECT_EQ(d.result.status, Status::Complete);
        EXPECT_EQ(d.out, expected);
    }
}

// After an instruction whose literal bits are 0 a literal length follows: a
// count, or (0x10 and above) the next opcode.
TEST(DWGRD_Decompress2004Test, LiteralLengthAfterAnInstruction)
{
    const Bytes first = Seq(8);
    const Bytes lit = Seq(5, 90);
    // 0x22 copies 4 from 8 back, bits 0; then length code 2 (5 bytes).
    const auto d = Decode(Cat({FirstLiteral(first), {0x22}, Word(7, 0), {0x02}, lit, {0x11}}), 64);
    EXPECT_EQ(d.out, Cat({CopyBack(first, 4, 8), lit}));
    // Bits 0 and a byte of 0x40: no literal, 0x40 is the next opcode.
    const auto e = Decode(Cat({FirstLiteral(first), {0x22}, Word(7, 0), {0x40, 0x00, 0x11}}), 64);
    EXPECT_EQ(e.out, CopyBack(CopyBack(first, 4, 8), 3, 1));
    // Bits 0 and length code 0: zero bytes count 255 each.
    const Bytes longLit = Seq(18 + 255 + 1, 1);
    const auto f = Decode(Cat({FirstLiteral(first), {0x22}, Word(7, 0), {0x00, 0x00, 0x01}, longLit, {0x11}}), 1000);
    EXPECT_EQ(f.out, Cat({CopyBack(first, 4, 8), longLit}));
}

// An opcode below 0x10 is read as an instruction when it follows literal
// bytes counted by the previous instruction's low bits.
TEST(DWGRD_Decompress2004Test, OpcodeBelowSixteenAfterCountedLiteral)
{
    const Bytes first = Seq(0x4100, 1);
    const Bytes lit = {0xAA};
    // 0x22 copies 4 from 2 back with 1 literal byte; then 0x05: L = 7, O = 0x4000 + 3.
    const Bytes input = Cat({FirstLiteral(first), {0x22}, Word(1, 1), lit, {0x05}, Word(3, 0), {0x11}});
    Bytes expected = CopyBack(first, 4, 2);
    expected.push_back(0xAA);
    expected = CopyBack(expected, 7, 0x4003);
    const auto d = Decode(input, expected.size() + 10);
    EXPECT_EQ(d.out, expected);
    // 0x0D has bit 8: 0x4000 more.
    const Bytes input2 = Cat({FirstLiteral(Seq(0x8100, 1)), {0x22}, Word(1, 1), lit, {0x0D}, Word(3, 0), {0x11}});
    Bytes expected2 = CopyBack(Seq(0x8100, 1), 4, 2);
    expected2.push_back(0xAA);
    expected2 = CopyBack(expected2, 7, 0x8003);
    EXPECT_EQ(Decode(input2, expected2.size()).out, expected2);
}

TEST(DWGRD_Decompress2004Test, OverlappingCopiesRepeat)
{
    // 4 bytes, then 0x3F copies 33 bytes from 3 back: a run of period 3.
    const Bytes first = {1, 2, 3, 4};
    const auto d = Decode(Cat({FirstLiteral(first), {0x3F}, Word(2, 0), {0x11}}), 100);
    Bytes expected = first;
    for (int i = 0; i < 33; ++i) {
        expected.push_back(expected[expected.size() - 3]);
    }
    EXPECT_EQ(d.out, expected);
    // Period 9 (the 8-byte pieces) and period 1.
    const Bytes nine = Seq(9, 5);
    EXPECT_EQ(Decode(Cat({FirstLiteral(nine), {0x3F}, Word(8, 0), {0x11}}), 100).out, CopyBack(nine, 33, 9));
    EXPECT_EQ(Decode(Cat({FirstLiteral(nine), {0x3F}, Word(0, 0), {0x11}}), 100).out, CopyBack(nine, 33, 1));
}

TEST(DWGRD_Decompress2004Test, InputWithoutEndOpcodeEndsAtItsLastByte)
{
    const auto d = Decode({0x01, 1, 2, 3, 4, 0x40, 0x00}, 64);
    EXPECT_EQ(d.result.status, Status::Complete);
    EXPECT_EQ(d.out, (Bytes{1, 2, 3, 4, 4, 4, 4}));
}

// Decoding stops at the output's size, inside a literal or a copy, and
// never writes past it.
TEST(DWGRD_Decompress2004Test, StopsAtTheOutputSize)
{
    const Bytes first = Seq(10);
    const Bytes input = Cat({FirstLiteral(first), {0x3F}, Word(9, 0), {0x11}});
    for (std::size_t capacity : {0u, 5u, 10u, 11u, 42u}) {
        SCOPED_TRACE(capacity);
        const auto d = Decode(input, capacity);
        EXPECT_EQ(d.result.status, Status::OutputFull);
        EXPECT_EQ(d.out.size(), capacity);
        const Bytes full = CopyBack(first, 33, 10);
        EXPECT_EQ(d.out, Bytes(full.begin(), full.begin() + capacity));
    }
    EXPECT_EQ(Decode(input, 44).result.status, Status::Complete);
}

TEST(DWGRD_Decompress2004Test, DamageEndsDecodingAsCorrupt)
{
    const Bytes first = Seq(4);
    const struct
    {
        const char* name;
        Bytes input;
        std::size_t written;
    } cases[] = {
        {"offset before the start", Cat({FirstLiteral(first), {0x22}, Word(4, 0), {0x11}}), 4},
        {"long offset before the start", Cat({FirstLiteral(first), {0x12}, Word(0, 0), {0x11}}), 4},
        {"literal past the end", {0x05, 1, 2, 3}, 0},
        {"counted literal past the end", Cat({FirstLiteral(first), {0x42, 0x00, 0xAA}}), 7},
        {"missing operand byte", Cat({FirstLiteral(first), {0x41}}), 4},
        {"missing word", Cat({FirstLiteral(first), {0x22, 0x01}}), 4},
        {"long count without end", Cat({FirstLiteral(first), {0x20, 0x00, 0x00}}), 4},
        {"first length without end", {0x00, 0x00, 0x00}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = Decode(c.input, 1000);
        EXPECT_EQ(d.result.status, Status::Corrupt);
        EXPECT_NE(d.result.problem, nullptr);
        EXPECT_EQ(d.out.size(), c.written);
    }
}

TEST(DWGRD_Decompress2004Test, BufferFormIsCutToWhatWasWritten)
{
    DWGRD_DecompressResult result;
    const Bytes input = {0x03, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x11};
    const auto out = DWGRD_Decompress2004({input.data(), input.data() + input.size()}, 100, result);
    EXPECT_EQ(out.size(), 6u);
    EXPECT_EQ(DWGRD_MaxDecompressed2004(4), 1020u);
}

// The buffer form grows its output as it decodes: a stated size far beyond
// what the input decodes to is never allocated, and copies that reach back
// across the buffer's growth read what was written before it.
TEST(DWGRD_Decompress2004Test, BufferFormGrowsAsItDecodes)
{
    Bytes input = FirstLiteral(Seq(20));
    for (int i = 0; i < 3000; ++i) {
        input.insert(input.end(), {0x3F, 0x00, 0x00}); // 33 copies of the byte before
    }
    input.push_back(0x11);
    const Decoded fixed = Decode(input, 200000);
    ASSERT_EQ(fixed.result.status, Status::Complete);
    ASSERT_EQ(fixed.out.size(), 20u + 3000 * 33);

    morva::Base_MemoryStatistics::ResetPeak();
    const std::size_t before = morva::Base_MemoryStatistics::CurrentBytes();
    DWGRD_DecompressResult result;
    const auto grown = DWGRD_Decompress2004({input.data(), input.data() + input.size()}, std::size_t(1) << 30, result);
    EXPECT_LT(morva::Base_MemoryStatistics::PeakBytes() - before, 1u << 20);
    EXPECT_EQ(result.status, Status::Complete);
    EXPECT_EQ(Bytes(grown.begin(), grown.end()), fixed.out);

    // It stops at the size it is given.
    const auto cut = DWGRD_Decompress2004({input.data(), input.data() + input.size()}, 5000, result);
    EXPECT_EQ(result.status, Status::OutputFull);
    EXPECT_EQ(Bytes(cut.begin(), cut.end()), Bytes(fixed.out.begin(), fixed.out.begin() + 5000));
}
