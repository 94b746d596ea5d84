/*
 * Checks a bit-level reader of DWG value codes against streams whose contents are known bit by
 * bit. A test gets its bytes either from a literal list or from DWGTest_BitWriter, opens a reader
 * on them, and compares the decoded value, the cursor (Position or BitsRemaining) and the Overrun
 * flag. ExactBuffer supplies the storage where the end of the memory matters, while the other
 * tests take their reader straight from the writer. The rule behind the failure tests is that a
 * read which does not fit gives zero and moves the cursor to the end, and that the flag, once set,
 * stays set through later reads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DWGRM_BitViewReader.hxx"
#include "DWGRM_Version.hxx"
#include "DWGTest_BitWriter.hxx"

using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;

namespace {

// Comparing doubles by bit pattern tells 0.0 from -0.0 and lets double reads share the uint64_t
// result type of the case tables. The copy through memcpy avoids the undefined behaviour of
// reading a double through an integer pointer.
uint64_t Bits(double d)
{
    uint64_t b;
    std::memcpy(&b, &d, 8);
    return b;
}

// Bytes in a heap block of exactly their size, so that a read of the byte
// after them is caught by the address sanitizer.
struct ExactBuffer
{
    explicit ExactBuffer(const std::vector<uint8_t>& bytes) : size(bytes.size()), data(new uint8_t[bytes.size()])
    {
        // The array can be empty: a one-bit read that is one bit short at offset 0 leaves nothing
        // to store. The data pointer of an empty vector may be null, which memcpy must not be
        // given even for zero bytes.
        if (size) {
            std::memcpy(data.get(), bytes.data(), size);
        }
    }
    // The reader is given the true end of the block as well as the bit range, so a test can ask
    // for a range that reaches past the buffer and see it cut.
    DWGRM_BitViewReader Reader(uint64_t startBit, uint64_t bits, int32_t version = DWGRM_Version::kR2000) const
    {
        return DWGRM_BitViewReader(data.get(), data.get() + size, startBit, bits, version);
    }
    // The start must not lie past the buffer, since the unsigned subtraction would wrap to a huge
    // count. Tests of such starts use the overload above and pass the count themselves.
    DWGRM_BitViewReader Reader(uint64_t startBit = 0) const { return Reader(startBit, size * 8 - startBit); }

    std::size_t size;
    std::unique_ptr<uint8_t[]> data;
};

// One read of the format's edge cases: bytes, where the read starts, the
// value it yields (doubles by their bits) and the bits it consumes.
struct EdgeCase
{
    const char* name;
    std::vector<uint8_t> bytes;
    // Counted from the high bit of the first byte, so 3 skips the top three bits of that byte.
    unsigned startBit;
    std::function<uint64_t(DWGRM_BitViewReader&)> read;
    uint64_t expected;
    // Counts prefix bits too: a BS with an RC behind it takes 2 + 8 = 10.
    uint64_t consumed;
};

std::vector<uint8_t> WriterBytes(const std::function<void(DWGTest_BitWriter&)>& write)
{
    DWGTest_BitWriter w;
    write(w);
    return w.Bytes();
}

} // namespace

// Runs the table on one reader per case. The consumed count matters as much as the value, because
// a wrong length would shift whatever follows in a real stream.
TEST(BitViewReader, EdgeCasesOfTheValueCodes)
{
    // An RS is little-endian even when unaligned: from bit 3 of 12 34 56 the next sixteen bits
    // form the bytes 91 A2, which read as 0xA291.
    auto rs = [](DWGRM_BitViewReader& r) { return uint64_t(r.ReadRawShort()); };
    auto bs = [](DWGRM_BitViewReader& r) { return uint64_t(r.ReadBitShort()); };
    // The sign is extended to 64 bits, so -1 compares as sixteen F digits. In the last byte of an
    // MC bit 6 is the sign: 0x41 is sign plus 1, giving -1, and 0x7F is sign plus 63.
    auto mc = [](DWGRM_BitViewReader& r) { return uint64_t(int64_t(r.ReadModularChar())); };
    // The high half of the first byte is the code and the low half the number of value bytes,
    // which come high byte first: 62 01 00 has two bytes and gives 0x0100 = 256.
    auto h = [](DWGRM_BitViewReader& r) { return r.ReadHandle(); };
    // Builds a reader function for one default. The default is captured by value because the
    // parameter is gone once dd has returned.
    auto dd = [](double def) {
        return [def](DWGRM_BitViewReader& r) { return Bits(r.ReadBitDoubleWithDefault(def)); };
    };
    const double one = 1.0;
    // The pattern is 0x3FF0000000000000. Its low four bytes are already zero, so DD 01 with a zero
    // RL gives the default back unchanged, and the case with 0x01020304 is the one that shows the
    // replacement.
    const uint64_t oneBits = Bits(one);
    // Some results need tracing. The five-group MC keeps its continuation bit set in the fifth
    // byte, yet reading stops there, after 40 bits, with 1 + (1 << 28); the 0x55 stays unread. DD
    // 10 puts AA in byte 4 and BB in byte 5 before the RL fills the low half, so 1.0 becomes
    // 0x3FF0BBAA00000007. The BLL has a three-bit byte count and then little-endian bytes. The MS
    // words are 0x8001 and 0x0002: the top bit continues, and 15 bits per word give 1 + 2 * 32768.
    const std::vector<EdgeCase> cases = {
        {"RS at bit 3", {0x12, 0x34, 0x56}, 3, rs, 0xA291, 16},
        {"BS 11 is 256", {0xC0}, 0, bs, 256, 2},
        {"BS 10 is 0", {0x80}, 0, bs, 0, 2},
        {"BS 01 is an RC", WriterBytes([](auto& w) { w.WriteBitString("01").WriteRawChar(0xAB); }), 0, bs, 0xAB, 10},
        {"BS 00 is an RS", WriterBytes([](auto& w) { w.WriteBitString("00").WriteRawShort(0x1234); }), 0, bs, 0x1234,
         18},
        {"MC 82 01 is 130", {0x82, 0x01}, 0, mc, 130, 16},
        {"MC 41 is -1", {0x41}, 0, mc, uint64_t(int64_t(-1)), 8},
        {"MC 7F is -63", {0x7F}, 0, mc, uint64_t(int64_t(-63)), 8},
        {"MC of five groups stops", {0x81, 0x80, 0x80, 0x80, 0x81, 0x55}, 0, mc, 1 + (1ull << 28), 40},
        {"H 51 2A is 42", {0x51, 0x2A}, 0, h, 42, 16},
        {"H 00 is 0", {0x00}, 0, h, 0, 8},
        {"H 62 01 00 is 256", {0x62, 0x01, 0x00}, 0, h, 256, 24},
        {"DD 00 is the default", {0x00}, 0, dd(2.5), Bits(2.5), 2},
        {"DD 01 replaces the low four bytes", WriterBytes([](auto& w) { w.WriteBitString("01").WriteRawLong(0); }), 0,
         dd(one), oneBits, 34},
        {"DD 01 with bits", WriterBytes([](auto& w) { w.WriteBitString("01").WriteRawLong(0x01020304); }), 0, dd(one),
         (oneBits & 0xFFFFFFFF00000000ull) | 0x01020304, 34},
        {"DD 10 replaces bytes 4 and 5, then 0 to 3",
         WriterBytes([](auto& w) { w.WriteBitString("10").WriteRawChar(0xAA).WriteRawChar(0xBB).WriteRawLong(7); }),
         0, dd(one), (oneBits & 0xFFFF000000000000ull) | 0xBBAA00000007ull, 50},
        {"DD 11 is an RD", WriterBytes([](auto& w) { w.WriteBitString("11").WriteRawDouble(-3.25); }), 0, dd(one),
         Bits(-3.25), 66},
        {"BD 01 is 1.0", {0x40}, 0, [](auto& r) { return Bits(r.ReadBitDouble()); }, oneBits, 2},
        {"BL 10 is 0", {0x80}, 0, [](auto& r) { return uint64_t(r.ReadBitLong()); }, 0, 2},
        {"BL 11 is 0", {0xC0}, 0, [](auto& r) { return uint64_t(r.ReadBitLong()); }, 0, 2},
        {"BLL of 0 bytes", {0x00}, 0, [](auto& r) { return r.ReadBitLongLong(); }, 0, 3},
        {"BLL of 2 bytes", WriterBytes([](auto& w) { w.WriteBits(2, 3).WriteRawChar(0x34).WriteRawChar(0x12); }), 0,
         [](auto& r) { return r.ReadBitLongLong(); }, 0x1234, 19},
        {"MS of two words", {0x01, 0x80, 0x02, 0x00}, 0, [](auto& r) { return uint64_t(r.ReadModularShort()); },
         1 + 2 * 32768, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactBuffer buffer(c.bytes);
        DWGRM_BitViewReader r = buffer.Reader(c.startBit);
        EXPECT_EQ(c.read(r), c.expected);
        // Position counts from the start of the buffer, not from the reader's first bit, so the
        // start has to be taken off: the RS case ends at 19 and has consumed 16.
        EXPECT_EQ(r.Position() - c.startBit, c.consumed);
        EXPECT_FALSE(r.Overrun());
    }
}

TEST(BitViewReader, R2000TextStopsAtTheFirstZeroButConsumesItsLength)
{
    DWGTest_BitWriter w(DWGRM_Version::kR2000);
    w.WriteBitShort(5).WriteBytes({0x41, 0x42, 0x00, 0x43, 0x44}).WriteRawChar(0x99);
    DWGRM_BitViewReader r = w.Reader();
    EXPECT_EQ(std::string(r.ReadText().c_str()), "AB");
    // The marker byte follows the five text bytes. Reading it back shows that the bytes after the
    // embedded zero were skipped and not left in the stream.
    EXPECT_EQ(r.ReadRawChar(), 0x99);
    EXPECT_FALSE(r.Overrun());
}

TEST(BitViewReader, UnicodeTextJoinsSurrogatePairsAcrossChunks)
{
    // 255 ASCII units, then a pair whose high half is the 256th unit.
    std::u16string units(255, u'a');
    // The pair encodes U+1F600, whose UTF-8 form is F0 9F 98 80. Converting its halves separately
    // could not give these four bytes.
    units += u"\xD83D\xDE00";
    // A unit after the pair shows that conversion resumes at the right place once the low half has
    // been used.
    units += u"z";
    DWGTest_BitWriter w(DWGRM_Version::kR2018);
    w.WriteText(units);
    DWGRM_BitViewReader r = w.Reader();
    const DWGBase_String text = r.ReadText();
    EXPECT_EQ(std::string(text.c_str()), std::string(255, 'a') + "\xF0\x9F\x98\x80z");
    EXPECT_EQ(r.BitsRemaining(), 0u);
}

// Up to R2007 the type is a plain BS. From R2010 a two-bit code selects the form: 00 is a byte, 01
// a byte plus 0x1F0 (0x10 + 0x1F0 = 0x200), and 10 and 11 are both a little-endian RS.
TEST(BitViewReader, ObjectTypeFormsByVersion)
{
    struct Case
    {
        int32_t version;
        const char* bits;
        uint16_t expected;
    };
    const Case cases[] = {
        {DWGRM_Version::kR2000, "01 00101010", 42},               // BS
        {DWGRM_Version::kR2007, "00 11110100 00000001", 0x1F4},   // BS with an RS
        {DWGRM_Version::kR2010, "00 00101010", 42},               // RC
        {DWGRM_Version::kR2010, "01 00010000", 0x200},            // RC + 0x1F0
        {DWGRM_Version::kR2013, "10 00000010 00000010", 0x202},   // RS
        {DWGRM_Version::kR2018, "11 11111111 11111111", 0xFFFF},  // RS
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        DWGTest_BitWriter w(c.version);
        w.WriteBitString(c.bits);
        DWGRM_BitViewReader r = w.Reader();
        EXPECT_EQ(r.ReadObjectType(), c.expected);
        EXPECT_EQ(r.BitsRemaining(), 0u);
    }
}

TEST(BitViewReader, ModularCharOfLargestMagnitudeNegatesSafely)
{
    // Five groups whose magnitude is 2^31, negative: the result wraps to
    // INT32_MIN without a signed overflow.
    const ExactBuffer buffer({0x80, 0x80, 0x80, 0x80, 0x48});
    DWGRM_BitViewReader r = buffer.Reader();
    EXPECT_EQ(r.ReadModularChar(), std::numeric_limits<int32_t>::min());
}

// Codes 2 to 5 carry an absolute handle and ignore the referrer. Codes 6 and 8 mean the referrer
// plus or minus one, and codes A and C add or subtract the stored offset: 0x100 - 0x10 = 0xF0.
// With a referrer of zero, the relative codes tested here give the stored value as it is.
TEST(BitViewReader, RelativeHandleReferencesResolveAgainstTheReferrer)
{
    struct Case
    {
        uint8_t code;
        uint64_t value;
        uint64_t referrer;
        uint64_t expected;
    };
    const Case cases[] = {
        {0x2, 0x10, 0x100, 0x10},  {0x3, 0x10, 0x100, 0x10},  {0x4, 0x10, 0x100, 0x10}, {0x5, 0x10, 0x100, 0x10},
        {0x6, 0, 0x100, 0x101},    {0x8, 0, 0x100, 0xFF},     {0xA, 0x10, 0x100, 0x110}, {0xC, 0x10, 0x100, 0xF0},
        {0x6, 0, 0, 0},            {0xA, 0x10, 0, 0x10},      {0xC, 0x10, 0, 0x10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.code) << " referrer " << c.referrer);
        DWGTest_BitWriter w;
        w.WriteHandle(c.code, c.value);
        DWGRM_BitViewReader r = w.Reader();
        // Must come before ReadHandle, which resolves a relative code as it reads it.
        r.SetReferenceHandle(c.referrer);
        EXPECT_EQ(r.ReadHandle(), c.expected);
        EXPECT_EQ(r.BitsRemaining(), 0u);
    }
}

TEST(BitViewReader, HandleCounterAboveEightKeepsTheLastEightBytes)
{
    DWGTest_BitWriter w;
    w.WriteRawChar(0x5A); // code 5, counter 10
    // The two leading bytes fall out of the 64-bit result but must still be consumed, or the next
    // read would start inside this handle.
    w.WriteBytes({0xEE, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8});
    DWGRM_BitViewReader r = w.Reader();
    EXPECT_EQ(r.ReadHandle(), 0x0102030405060708ull);
    EXPECT_EQ(r.BitsRemaining(), 0u);
}

// Every read that does not fit: zero, the cursor at the end, the flag set and
// sticky, at every bit offset, over a buffer of exactly the reader's bytes.
TEST(BitViewReader, ReadsPastTheEndYieldZeroAndSetTheStickyFlag)
{
    struct Read
    {
        const char* name;
        // Derived from the bits written below. The filler of ones keeps continuation bits set and
        // makes length fields maximal: a BLL gets a count of 7 and needs 3 + 56 = 59 bits, an MC
        // runs to five bytes, and an MS to three words. The text needs 18 bits for its length,
        // then 300 bytes.
        unsigned minBits; // bits the value takes at least
        std::function<uint64_t(DWGRM_BitViewReader&)> read;
    };
    std::vector<Read> reads = {
        {"RC", 8, [](auto& r) { return uint64_t(r.ReadRawChar()); }},
        {"RS", 16, [](auto& r) { return uint64_t(r.ReadRawShort()); }},
        {"RL", 32, [](auto& r) { return uint64_t(r.ReadRawLong()); }},
        {"RD", 64, [](auto& r) { return Bits(r.ReadRawDouble()); }},
        {"3RD", 192, [](auto& r) { return Bits(r.Read3RawDouble().z); }},
        {"H with 8 bytes", 72, [](auto& r) { return r.ReadHandle(); }},
        {"T of 300 bytes", 18 + 300 * 8, [](auto& r) { return uint64_t(r.ReadText().size()); }},
        {"bytes", 64, [](auto& r) { return uint64_t(r.ReadBytes(8).size()); }},
        {"BLL", 59, [](auto& r) { return r.ReadBitLongLong(); }},
        {"MC", 40, [](auto& r) { return uint64_t(int64_t(r.ReadModularChar())); }},
        {"unsigned MC", 80, [](auto& r) { return r.ReadUnsignedModularChar(10); }},
        {"MS", 48, [](auto& r) { return uint64_t(r.ReadModularShort()); }},
    };
    // With a start of up to 7 bits into a byte, 57 is the widest read that still fits one 64-bit
    // word.
    for (unsigned n = 1; n <= 57; ++n) {
        // The width is captured by value, since the stored function runs after this loop has
        // ended.
        reads.push_back({"bits", n, [n](auto& r) { return r.ReadBits(n); }});
    }
    for (const auto& read : reads) {
        for (unsigned offset = 0; offset < 8; ++offset) {
            // Tries one bit short and, where the value has at least nine bits, nine short, which
            // also takes a whole byte away from the end.
            for (unsigned shortBy = 1; shortBy <= 9 && shortBy <= read.minBits; shortBy += 8) {
                SCOPED_TRACE(testing::Message() << read.name << " (" << read.minBits << " bits) at bit " << offset
                                                << ", " << shortBy << " bits short");
                // The bits of a value whose leading bytes are all ones, one
                // short of what the read needs; the buffer ends with them.
                DWGTest_BitWriter w;
                w.WriteBits(0, offset);
                // These two reads need a real header, as ones would describe a different value:
                // 0x58 is code 5 with eight value bytes, and 300 is the text length. The filler
                // then continues after the header.
                if (std::string(read.name) == "H with 8 bytes") {
                    w.WriteRawChar(0x58);
                } else if (std::string(read.name) == "T of 300 bytes") {
                    w.WriteBitShort(300);
                }
                while (w.BitCount() < offset + read.minBits - shortBy) {
                    w.WriteBit(true);
                }
                const ExactBuffer buffer(w.Bytes());
                // The range ends at the last bit written, so padding in the final byte is outside
                // it and cannot satisfy the read.
                DWGRM_BitViewReader r = buffer.Reader(offset, w.BitCount() - offset);
                EXPECT_EQ(read.read(r), 0u);
                EXPECT_TRUE(r.Overrun());
                EXPECT_EQ(r.BitsRemaining(), 0u);
                // Further reads at the end stay harmless: a BS or BD whose two-bit prefix does not
                // fit is zero as well, and neither clears the flag.
                EXPECT_EQ(r.ReadBitShort(), 0u);
                EXPECT_EQ(r.ReadBitDouble(), 0.0);
                EXPECT_TRUE(r.Overrun());
            }
        }
    }
}

// Reads that fit but end in the buffer's last byte at every bit offset: the
// word-wide fetch must not touch the byte after the buffer.
TEST(BitViewReader, ReadsThatEndAtTheBufferEndStayInside)
{
    for (unsigned offset = 0; offset < 8; ++offset) {
        for (unsigned n = 1; n <= 57; ++n) {
            SCOPED_TRACE(testing::Message() << n << " bits at bit " << offset);
            // Keeps the low n bits of a pattern with varied digits, for example 0xEF for n = 8, so
            // that a shift by a wrong amount shows in the value.
            const uint64_t value = (n == 64 ? ~0ull : (1ull << n) - 1) & 0x0123456789ABCDEFull;
            DWGTest_BitWriter w;
            w.WriteBits(0, offset).WriteBits(value, n);
            const ExactBuffer buffer(w.Bytes());
            DWGRM_BitViewReader r = buffer.Reader(offset, n);
            EXPECT_EQ(r.ReadBits(n), value);
            EXPECT_FALSE(r.Overrun());
        }
        DWGTest_BitWriter w;
        // Here the double has two more bytes behind it. At an offset other than 0 its 64 bits
        // touch nine bytes, so a single eight-byte fetch cannot hold them.
        w.WriteBits(0, offset).WriteRawDouble(-1.5).WriteRawShort(0xBEEF);
        const ExactBuffer buffer(w.Bytes());
        DWGRM_BitViewReader r = buffer.Reader(offset, w.BitCount() - offset);
        EXPECT_EQ(r.ReadRawDouble(), -1.5);
        EXPECT_EQ(r.ReadRawShort(), 0xBEEF);
        EXPECT_FALSE(r.Overrun());

        // The same kind of read with nothing behind it, so the double itself ends in the last
        // byte.
        DWGTest_BitWriter last;
        last.WriteBits(0, offset).WriteRawDouble(6.25);
        const ExactBuffer lastBuffer(last.Bytes());
        DWGRM_BitViewReader lastReader = lastBuffer.Reader(offset, 64);
        EXPECT_EQ(lastReader.ReadRawDouble(), 6.25);
        EXPECT_FALSE(lastReader.Overrun());
    }
}

// A count that is too large is cut without setting the flag (16 - 4 = 12 bits remain), whereas a
// start past the end leaves an empty range and sets it.
TEST(BitViewReader, RangeIsCutToTheBuffer)
{
    const ExactBuffer buffer({0xFF, 0xFF});
    // More bits than the buffer holds, and a start past its end.
    DWGRM_BitViewReader wide = buffer.Reader(4, 1000);
    EXPECT_EQ(wide.BitsRemaining(), 12u);
    EXPECT_FALSE(wide.Overrun());
    DWGRM_BitViewReader beyond = buffer.Reader(100, 8);
    EXPECT_EQ(beyond.BitsRemaining(), 0u);
    EXPECT_TRUE(beyond.Overrun());
    // A start and count whose sum wraps around.
    DWGRM_BitViewReader wrapped = buffer.Reader(8, ~0ull);
    EXPECT_EQ(wrapped.BitsRemaining(), 8u);
    EXPECT_EQ(wrapped.ReadRawChar(), 0xFF);
}

TEST(BitViewReader, SeekSkipAndSubReadersStayInRange)
{
    const ExactBuffer buffer({1, 2, 3, 4});
    DWGRM_BitViewReader r = buffer.Reader();
    r.Skip(8);
    EXPECT_EQ(r.ReadRawChar(), 2);
    // Making the sub-reader moves the parent past the range handed over, which is why the parent's
    // next byte below is 4 and not 3.
    DWGRM_BitViewReader sub = r.MakeSubReader(8);
    EXPECT_EQ(sub.BitsRemaining(), 8u);
    EXPECT_EQ(sub.ReadRawChar(), 3);
    EXPECT_EQ(sub.ReadRawChar(), 0); // the sub-reader ends where its range does
    EXPECT_TRUE(sub.Overrun());
    // The two flags are separate once the sub-reader exists: running off its end does not mark the
    // parent.
    EXPECT_FALSE(r.Overrun());
    EXPECT_EQ(r.ReadRawChar(), 4);

    DWGRM_BitViewReader cut = buffer.Reader();
    // A request beyond the 32 bits left yields a sub-reader over just those bits, and the parent
    // is flagged because the request came from it.
    DWGRM_BitViewReader tooLong = cut.MakeSubReader(100);
    EXPECT_EQ(tooLong.BitsRemaining(), 32u);
    EXPECT_TRUE(cut.Overrun());

    DWGRM_BitViewReader seek = buffer.Reader();
    // The range has 32 bits, so 33 is the first position beyond its end.
    seek.Seek(33);
    EXPECT_TRUE(seek.Overrun());
    EXPECT_EQ(seek.BitsRemaining(), 0u);
    DWGRM_BitViewReader skip = buffer.Reader();
    // Added to a cursor, such a count could wrap and look like a move backwards, so it has to be
    // checked against the bits left.
    skip.Skip(~0ull);
    EXPECT_TRUE(skip.Overrun());
}

// BoundedCount guards loops and allocations sized by a count from the stream: 20 items of 8 bits
// just fill the 160 bits, while 21 need 168 and are refused. Zero and negative counts give 0
// without an overrun.
TEST(BitViewReader, BoundedCountRefusesWhatTheBitsCannotHold)
{
    // A 20-byte object after a count: 160 bits.
    const ExactBuffer buffer(std::vector<uint8_t>(20, 0));
    struct Case
    {
        int64_t count;
        uint32_t minBits;
        uint32_t expected;
        bool overrun;
    };
    // The count 0x100000000 would become 0 if narrowed to 32 bits before the check, and the
    // overrun would go unnoticed. A minimum of 0 bits must neither divide by zero nor refuse the
    // 160.
    const Case cases[] = {
        {-1, 8, 0, false},         {0, 8, 0, false},           {20, 8, 20, false},
        {21, 8, 0, true},          {0x7FFFFFFF, 1, 0, true},   {160, 0, 160, false},
        {0x100000000ll, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        DWGRM_BitViewReader r = buffer.Reader();
        EXPECT_EQ(r.BoundedCount(c.count, c.minBits), c.expected);
        EXPECT_EQ(r.Overrun(), c.overrun);
    }
}

TEST(BitViewReader, ByteVectorsAlignedAndNot)
{
    // Offset 0 lets the bytes be copied whole, while at 3 each of them straddles two bytes of the
    // buffer.
    for (unsigned offset : {0u, 3u}) {
        DWGTest_BitWriter w;
        w.WriteBits(0, offset).WriteBytes({9, 8, 7});
        const ExactBuffer buffer(w.Bytes());
        DWGRM_BitViewReader r = buffer.Reader(offset, 24);
        EXPECT_EQ(r.ReadBytes(3), (DWGBase_Bytes{9, 8, 7}));
        // Asking for no bytes at the very end is not an overrun. The request for one byte below
        // returns the same empty vector, so only the flag tells them apart.
        EXPECT_TRUE(r.ReadBytes(0).empty());
        EXPECT_FALSE(r.Overrun());
        EXPECT_TRUE(r.ReadBytes(1).empty());
        EXPECT_TRUE(r.Overrun());
    }
}

// A value that fits reads the same whether or not an earlier read of the
// same stream was refused, near the end of the range as well as far from it.
TEST(BitViewReader, EarlierOverrunDoesNotChangeValuesThatFit)
{
    for (std::size_t padding : {0u, 8u}) {
        SCOPED_TRACE(padding);
        DWGTest_BitWriter w;
        // These take 2 + 2 + 4 = 8 bytes, so without padding the reads run up to the end of the
        // range, and with it they keep eight bytes of distance.
        w.WriteModularChar(-130).WriteUnsignedModularChar(300).WriteModularShort(40000);
        w.WriteBytes(std::vector<uint8_t>(padding, 0));
        const ExactBuffer buffer(w.Bytes());
        DWGRM_BitViewReader r = buffer.Reader();
        // 1000 items of 8 bits cannot fit. Unlike a read that fails, this refusal sets the flag
        // but leaves the cursor, so the values below are still read from the start.
        EXPECT_EQ(r.BoundedCount(1000, 8), 0u);
        // Without the flag set at this point the rest of the test would prove nothing, hence
        // ASSERT.
        ASSERT_TRUE(r.Overrun());
        EXPECT_EQ(r.ReadModularChar(), -130);
        EXPECT_EQ(r.ReadUnsignedModularChar(5), 300u);
        EXPECT_EQ(r.ReadModularShort(), 40000u);
        EXPECT_TRUE(r.Overrun());
    }
}
