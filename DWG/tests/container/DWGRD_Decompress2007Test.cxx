#include <gtest/gtest.h>

#include <vector>

#include <Base_Memory.hxx>

#include "DWGRD_Decompress2007.hxx"
#include "Encode2007.hxx"

using namespace morva::internal;
using dwgtest::Bytes;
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
    const Bytes input(in);
    d.result = DWGRD_Decompress2007({input.data(), input.data() + input.size()}, d.out.data(), d.out.size());
    d.out.resize(d.result.written);
    return d;
}

Bytes Seq(std::size_t n, uint8_t first = 0)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = static_cast<uint8_t>(first + i * 3);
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

Bytes CopyBack(Bytes out, std::size_t length, std::size_t offset)
{
    const std::size_t from = out.size() - offset;
    for (std::size_t i = 0; i < length; ++i) {
        out.push_back(out[from + i]);
    }
    return out;
}

} // namespace

TEST(DWGRD_Decompress2007Test, LiteralsAreReordered)
{
    // Three bytes (counted by the 0x20 start) come out reversed.
    EXPECT_EQ(Decode({0x20, 0x00, 0x00, 0x03, 'x', 'y', 'z'}, 16).out, (Bytes{'z', 'y', 'x'}));
    // A first byte 0 is not consumed: it reads as code 0, 8 bytes unchanged.
    const Bytes eight = Seq(8, 1);
    EXPECT_EQ(Decode(Cat({{0x00}, eight}), 16).out, eight);
    // 32 bytes: 24-31, 16-23, 8-15, 0-7.
    const Bytes p = Seq(32);
    Bytes expected;
    for (std::size_t g : {24u, 16u, 8u, 0u}) {
        for (std::size_t i = 0; i < 8; ++i) {
            expected.push_back(p[g + i]);
        }
    }
    EXPECT_EQ(Decode(Cat({{0x0F, 32 - 0x17}, p}), 64).out, expected);
}

// Every tail length after whole groups of 32, against the format's table.
TEST(DWGRD_Decompress2007Test, EveryLiteralTailOrder)
{
    for (std::size_t r = 1; r <= 31; ++r) {
        SCOPED_TRACE(r);
        const Bytes p = Seq(32 + r, static_cast<uint8_t>(r));
        const auto d = Decode(Cat({{0x0F, static_cast<uint8_t>(32 + r - 0x17)}, p}), 100);
        EXPECT_EQ(d.out, dwgtest::ReorderLiteral(p));
        EXPECT_EQ(d.result.status, Status::Complete);
    }
    // Codes 0..0x0E give 8..0x16 bytes.
    for (uint8_t code = 0; code < 0x0F; ++code) {
        const Bytes p = Seq(code + 8u);
        EXPECT_EQ(Decode(Cat({{code}, p}), 100).out, dwgtest::ReorderLiteral(p)) << int(code);
    }
}

TEST(DWGRD_Decompress2007Test, LongLiteralLengthAddsTheWordOnce)
{
    const Bytes p = Seq(0xFF + 0x17 + 0x10);
    const auto d = Decode(Cat({{0x0F, 0xFF, 0x10, 0x00}, p}), 400);
    EXPECT_EQ(d.out.size(), 294u);
    EXPECT_EQ(d.out, dwgtest::ReorderLiteral(p));
}

// Every instruction form: length, offset and the literal count it leaves.
TEST(DWGRD_Decompress2007Test, EveryInstructionForm)
{
    struct Case
    {
        const char* name;
        Bytes instruction;
        std::size_t length;
        std::size_t offset;
        std::size_t literal;
    };
    const Case cases[] = {
        {"0x31, run", {0x31, 0x00}, 3, 2, 0},
        {"3..15", {0x95, 0x23}, 9, 5 + 1 + (0x20 << 1), 3},
        {"high nibble 0xF", {0xF2, 0x81}, 0xF, 2 + 1 + (0x80 << 1), 1},
        {"0", {0x04, 0x10, 0x9A}, 4 + 0x13 + 0x10, 0x10 + 1 + (0x18 << 5), 2},
        {"1", {0x17, 0x22, 0x41}, 7 + 3, 0x22 + 1 + (0x40 << 5), 1},
        {"2, bit 8 clear", {0x25, 0x34, 0x01, 0x2B}, 5 + 0x28, 0x134, 3},
        {"2, bit 8 set", {0x2B, 0x00, 0x02, 0x03, 0x0D}, 3 + 3 * 8 + (0x08 << 8) + 0x100, 0x201, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes first = Seq(0x1000, 7);
        const Bytes lit = Seq(c.literal, 100);
        // One literal, the instruction, its counted literal (if any).
        const Bytes input = Cat({dwgtest::LiteralStream2007(first), c.instruction, dwgtest::LiteralInput(lit)});
        const Bytes expected = Cat({CopyBack(first, c.length, c.offset), lit});
        const auto d = Decode(input, expected.size() + 100);
        EXPECT_EQ(d.result.status, Status::Complete) << (d.result.problem ? d.result.problem : "");
        EXPECT_EQ(d.out, expected);
    }
}

// After an instruction that leaves no literal count, the next byte is an
// instruction (0x10 and above; 0xF_ keeps its low nibble) or a literal code.
TEST(DWGRD_Decompress2007Test, ByteAfterAnInstruction)
{
    const Bytes first = Seq(40);
    // 0x31 0x00 (no literal), then 0xF3 0x08: instruction 0x03 reads b1 = 0x08, b2.
    const Bytes a = Cat({dwgtest::LiteralStream2007(first), {0x31, 0x00}, {0xF3, 0x08, 0x00}});
    EXPECT_EQ(Decode(a, 200).out, CopyBack(CopyBack(first, 3, 2), 3 + 0x13, 9));
    // 0x31 0x00, then literal code 0x01: 9 literal bytes.
    const Bytes lit = Seq(9, 50);
    const Bytes b = Cat({dwgtest::LiteralStream2007(first), {0x31, 0x00}, {0x01}, dwgtest::LiteralInput(lit)});
    EXPECT_EQ(Decode(b, 200).out, Cat({CopyBack(first, 3, 2), lit}));
}

TEST(DWGRD_Decompress2007Test, FirstByteTwentySkipsTwoBytes)
{
    const Bytes lit = Seq(5, 9);
    const auto d = Decode(Cat({{0x20, 0xAA, 0xBB, 0x45}, dwgtest::LiteralInput(lit)}), 16);
    EXPECT_EQ(d.out, lit);
}

TEST(DWGRD_Decompress2007Test, OverlappingCopiesRepeat)
{
    const Bytes first = Seq(12);
    // Form 2 with bit 8 clear: length 7 + 0xF8, offset 9 (pieces of 8) and 1.
    for (std::size_t offset : {1u, 3u, 9u, 12u}) {
        SCOPED_TRACE(offset);
        const Bytes input = Cat({dwgtest::LiteralStream2007(first), {0x27, static_cast<uint8_t>(offset), 0x00, 0xF8}});
        EXPECT_EQ(Decode(input, 400).out, CopyBack(first, 7 + 0xF8, offset));
    }
}

// Decoding stops once the output holds its size: before the next literal or
// instruction, or inside a copy or literal, never writing past it.
TEST(DWGRD_Decompress2007Test, StopsAtTheOutputSize)
{
    const Bytes first = Seq(40);
    const Bytes input = Cat({dwgtest::LiteralStream2007(first), {0x31, 0x00}, {0x01}, Seq(9)});
    const Bytes full = Decode(input, 100).out;
    ASSERT_EQ(full.size(), 52u);
    for (std::size_t capacity : {0u, 20u, 40u, 41u, 43u, 47u}) {
        SCOPED_TRACE(capacity);
        const auto d = Decode(input, capacity);
        EXPECT_EQ(d.result.status, Status::OutputFull);
        EXPECT_EQ(d.out, Bytes(full.begin(), full.begin() + capacity));
    }
}

TEST(DWGRD_Decompress2007Test, DamageEndsDecodingAsCorrupt)
{
    const Bytes first = Seq(16);
    const Bytes lead = dwgtest::LiteralStream2007(first);
    const struct
    {
        const char* name;
        Bytes input;
        std::size_t written;
    } cases[] = {
        {"offset 0", Cat({lead, {0x25, 0x00, 0x00, 0x08}}), 16},
        {"offset before the start", Cat({lead, {0x31, 0x10}}), 16},
        {"offset before the start, form 1", Cat({lead, {0x17, 0x22, 0x41}}), 16},
        {"literal past the end", {0x05, 1, 2, 3}, 0},
        {"counted literal past the end", Cat({lead, {0x31, 0x07, 1, 2}}), 19},
        {"missing operand", Cat({lead, {0x2B, 0x00, 0x02}}), 16},
        {"long literal length cut", {0x0F, 0xFF, 0x10}, 0},
        {"0x20 start cut", {0x20, 0x00}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = Decode(c.input, 1000);
        EXPECT_EQ(d.result.status, Status::Corrupt);
        EXPECT_NE(d.result.problem, nullptr);
        EXPECT_EQ(d.out.size(), c.written);
    }
}

TEST(DWGRD_Decompress2007Test, EmptyInputDecodesToNothing)
{
    const auto d = Decode({}, 10);
    EXPECT_EQ(d.result.status, Status::Complete);
    EXPECT_TRUE(d.out.empty());
    EXPECT_GE(DWGRD_MaxDecompressed2007(5), 65791u);
}

// The buffer form grows its output as it decodes: a stated size far beyond
// what the input decodes to is never allocated, and copies that reach back
// across the buffer's growth read what was written before it.
TEST(DWGRD_Decompress2007Test, BufferFormGrowsAsItDecodes)
{
    Bytes input = dwgtest::LiteralStream2007(Seq(20));
    for (int i = 0; i < 5000; ++i) {
        input.insert(input.end(), {0xE0, 0x00}); // 14 copies of the byte before
    }
    const Decoded fixed = Decode(input, 200000);
    ASSERT_EQ(fixed.result.status, Status::Complete);
    ASSERT_EQ(fixed.out.size(), 20u + 5000 * 14);

    morva::Base_MemoryStatistics::ResetPeak();
    const std::size_t before = morva::Base_MemoryStatistics::CurrentBytes();
    DWGRD_DecompressResult result;
    const auto grown = DWGRD_Decompress2007({input.data(), input.data() + input.size()}, std::size_t(1) << 30, result);
    EXPECT_LT(morva::Base_MemoryStatistics::PeakBytes() - before, 1u << 20);
    EXPECT_EQ(result.status, Status::Complete);
    EXPECT_EQ(Bytes(grown.begin(), grown.end()), fixed.out);

    // It stops at the size it is given.
    const auto cut = DWGRD_Decompress2007({input.data(), input.data() + input.size()}, 5000, result);
    EXPECT_EQ(result.status, Status::OutputFull);
    EXPECT_EQ(Bytes(cut.begin(), cut.end()), Bytes(fixed.out.begin(), fixed.out.begin() + 5000));
}
