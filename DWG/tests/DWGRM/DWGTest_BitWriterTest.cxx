// The test bit writer against the reader: every value code written at every
// bit offset reads back, consuming exactly the bits written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DWGRM_BitViewReader.hxx"
#include "DWGRM_Version.hxx"
#include "DWGTest_BitWriter.hxx"

using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_Cmc;

namespace {

// One value code under test: a write step and the matching read step, kept apart so that the
// caller can measure the bits each of them uses.
struct RoundTrip
{
    std::string name;
    std::function<void(DWGTest_BitWriter&)> write;
    std::function<void(DWGRM_BitViewReader&)> readAndCheck;
};

// Builds the cases for one version. The stored functions run after this one has returned, so those
// that need a value from here capture a copy of it.
std::vector<RoundTrip> RoundTrips(int32_t version)
{
    std::vector<RoundTrip> trips;
    auto add = [&](std::string name, std::function<void(DWGTest_BitWriter&)> write,
                   std::function<void(DWGRM_BitViewReader&)> check) {
        trips.push_back({std::move(name), std::move(write), std::move(check)});
    };
    for (unsigned n : {1u, 2u, 3u, 8u, 13u, 32u, 57u}) {
        // The mask cuts the pattern to the n bits that can come back: for n = 3 the value is 7,
        // for n = 8 it is 0x87. The widest case, 57 bits begun at bit 7, ends exactly at bit 64.
        const uint64_t v = 0x1D2C3B4A59687ull & ((1ull << n) - 1);
        add("bits " + std::to_string(n), [=](auto& w) { w.WriteBits(v, n); },
            [=](auto& r) { EXPECT_EQ(r.ReadBits(n), v); });
    }
    add("RC", [](auto& w) { w.WriteRawChar(0xC3); }, [](auto& r) { EXPECT_EQ(r.ReadRawChar(), 0xC3); });
    // The bytes within each of the RS, RL and RLL values all differ, so a byte order that is not
    // the same in writer and reader changes the result.
    add("RS", [](auto& w) { w.WriteRawShort(0xA291); }, [](auto& r) { EXPECT_EQ(r.ReadRawShort(), 0xA291); });
    add("RL", [](auto& w) { w.WriteRawLong(0xDEADBEEF); },
        [](auto& r) { EXPECT_EQ(r.ReadRawLong(), 0xDEADBEEFu); });
    add("RLL", [](auto& w) { w.WriteRawLongLong(0x0102030405060708ull); },
        [](auto& r) { EXPECT_EQ(r.ReadRawLongLong(), 0x0102030405060708ull); });
    add("RD", [](auto& w) { w.WriteRawDouble(-123.456); }, [](auto& r) { EXPECT_EQ(r.ReadRawDouble(), -123.456); });
    // The format has bare two-bit codes for 0 and 256 and a one-byte form up to 255, so the list
    // covers the edges between the short forms and the full one.
    for (uint16_t v : {0, 1, 255, 256, 257, 0xFFFF}) {
        add("BS " + std::to_string(v), [=](auto& w) { w.WriteBitShort(v); },
            [=](auto& r) { EXPECT_EQ(r.ReadBitShort(), v); });
    }
    for (uint32_t v : {0u, 1u, 255u, 256u, 0xFFFFFFFFu}) {
        add("BL " + std::to_string(v), [=](auto& w) { w.WriteBitLong(v); },
            [=](auto& r) { EXPECT_EQ(r.ReadBitLong(), v); });
    }
    // Code 3, binary 11, has no value form for a bit long. The reader must return 0 and consume
    // only the bits written.
    add("BL 11", [](auto& w) { w.WriteBitLongAs(3); }, [](auto& r) { EXPECT_EQ(r.ReadBitLong(), 0u); });
    for (uint64_t v : {0ull, 1ull, 0x1234ull, 0xFFFFFFFFFFFFFFull}) {
        add("BLL " + std::to_string(v), [=](auto& w) { w.WriteBitLongLong(v); },
            [=](auto& r) { EXPECT_EQ(r.ReadBitLongLong(), v); });
    }
    for (double v : {0.0, 1.0, -0.0, 0.5, 1e300}) {
        add("BD " + std::to_string(v), [=](auto& w) { w.WriteBitDouble(v); },
            [=](auto& r) {
                const double d = r.ReadBitDouble();
                EXPECT_EQ(d, v);
                // -0.0 compares equal to 0.0, so only the sign bit shows whether it was wrongly
                // written with the short code for zero.
                EXPECT_EQ(std::signbit(d), std::signbit(v));
            });
    }
    const double def = 12.5;
    // Against 12.5 the values differ in nothing, in the lowest byte, in the third byte from the
    // top, and in the top bytes, which calls for ever longer patches of the default. The first two
    // share a trace name, because to_string keeps six decimals.
    for (double v : {12.5, 12.500000000000002, 12.75, -7.0}) {
        add("DD " + std::to_string(v), [=](auto& w) { w.WriteBitDoubleWithDefault(v, def); },
            [=](auto& r) { EXPECT_EQ(r.ReadBitDoubleWithDefault(def), v); });
    }
    add("3BD", [](auto& w) { w.Write3BitDouble(1.0, 0.0, 2.5); },
        [](auto& r) {
            const DWGRM_Point3d p = r.Read3BitDouble();
            EXPECT_EQ(p.x, 1.0);
            EXPECT_EQ(p.y, 0.0);
            EXPECT_EQ(p.z, 2.5);
        });
    // The last byte of a signed modular char gives one bit to the sign, so 63 fits in one byte and
    // 64 needs two. The lowest int32 is left out because its magnitude does not fit an int32.
    for (int32_t v : {0, 1, -1, 63, -63, 64, 130, -1000000, std::numeric_limits<int32_t>::max(),
                      std::numeric_limits<int32_t>::min() + 1}) {
        add("MC " + std::to_string(v), [=](auto& w) { w.WriteModularChar(v); },
            [=](auto& r) { EXPECT_EQ(r.ReadModularChar(), v); });
    }
    // Each byte carries seven bits: 127 is the last value to fit in one, and 0xFFFFFFFF needs
    // five.
    for (uint64_t v : {0ull, 127ull, 128ull, 0xFFFFFFFFull}) {
        add("unsigned MC " + std::to_string(v), [=](auto& w) { w.WriteUnsignedModularChar(v); },
            [=](auto& r) { EXPECT_EQ(r.ReadUnsignedModularChar(10), v); });
    }
    // Each 16-bit word carries 15 bits: 0x7FFF fills one, 0x8000 needs a second, and 0x3FFFFFFF
    // fills both.
    for (uint32_t v : {0u, 0x7FFFu, 0x8000u, 65537u, 0x3FFFFFFFu}) {
        add("MS " + std::to_string(v), [=](auto& w) { w.WriteModularShort(v); },
            [=](auto& r) { EXPECT_EQ(r.ReadModularShort(), v); });
    }
    // From R2010 on a type is one byte, one byte added to 0x1F0, or a full short. 0x1F0 + 0xFF is
    // the top of the second form, and 0x300 lies beyond it.
    for (uint16_t type : {1, 77, 0x1F2, 0x1F0 + 0xFF, 0x300}) {
        add("type " + std::to_string(type), [=](auto& w) { w.WriteObjectType(type); },
            [=](auto& r) { EXPECT_EQ(r.ReadObjectType(), type); });
    }
    for (uint64_t v : {0ull, 1ull, 0x2A1ull, 0xFFFFFFFFFFFFFFFFull}) {
        add("H " + std::to_string(v), [=](auto& w) { w.WriteHandle(4, v); },
            [=](auto& r) {
                const DWGRM_HandleRef ref = r.ReadHandleRef();
                EXPECT_EQ(ref.code, 4);
                EXPECT_EQ(ref.value, v);
            });
    }
    // 0x2A needs one byte, so a counter of 3 pads it with leading zero bytes, which must not
    // change the value.
    add("H with a counter of 3", [](auto& w) { w.WriteHandle(2, 3, 0x2A); },
        [](auto& r) {
            EXPECT_EQ(r.ReadHandle(), 0x2Au);
        });
    // Before R2007 the byte B0 must come back unconverted. From R2007 on the text goes in and
    // comes out as UTF-8, where C3 A4 is one character.
    const std::string text = DWGRM_Version::Before(version, DWGRM_Version::kR2007) ? "Layer \xB0 1" : "Ebene \xC3\xA4 1";
    add("T", [=](auto& w) { w.WriteText(text); },
        [=](auto& r) { EXPECT_EQ(std::string(r.ReadText().c_str()), text); });
    add("T empty", [](auto& w) { w.WriteText(std::string()); },
        [](auto& r) { EXPECT_TRUE(r.ReadText().empty()); });
    // No length is stored here, so the reader is told to take 3 units, which become 5 bytes of
    // UTF-8.
    add("TU", [](auto& w) { w.WriteUnicodeUnits(u"\x00E9t\x00E9"); },
        [](auto& r) { EXPECT_EQ(std::string(r.ReadUnicodeText(3).c_str()), "\xC3\xA9t\xC3\xA9"); });
    add("bytes", [](auto& w) { w.WriteBytes({1, 2, 250}); },
        [](auto& r) { EXPECT_EQ(r.ReadBytes(3), (DWGBase_Bytes{1, 2, 250})); });
    add("bit string", [](auto& w) { w.WriteBitString("01 1011"); },
        [](auto& r) { EXPECT_EQ(r.ReadBits(6), 0x1Bu); });
    return trips;
}

} // namespace

TEST(BitWriter, EveryValueCodeRoundTripsAtEveryBitOffset)
{
    for (int32_t version : {DWGRM_Version::kR2000, DWGRM_Version::kR2007, DWGRM_Version::kR2010,
                            DWGRM_Version::kR2013, DWGRM_Version::kR2018}) {
        for (const RoundTrip& trip : RoundTrips(version)) {
            for (unsigned offset = 0; offset < 8; ++offset) {
                SCOPED_TRACE(testing::Message() << "version " << version << ", " << trip.name << " at bit " << offset);
                DWGTest_BitWriter w(version);
                // Filler of alternating bits moves the value off the byte boundary. At offset 0
                // nothing is written, and the value starts the buffer.
                w.WriteBits(0x55, offset);
                const uint64_t start = w.BitCount();
                trip.write(w);
                const uint64_t written = w.BitCount() - start;
                DWGRM_BitViewReader r = w.Reader();
                r.Skip(offset);
                trip.readAndCheck(r);
                // A right value is not enough: a reader that used too few or too many bits would
                // misplace the next field.
                EXPECT_EQ(r.Position() - start, written);
                EXPECT_FALSE(r.Overrun());
            }
        }
    }
}

TEST(BitWriter, BitStringsAreWrittenMostSignificantFirst)
{
    DWGTest_BitWriter w;
    w.WriteBitString("01 1011 1");
    EXPECT_EQ(w.BitCount(), 7u);
    // The space is skipped, and the seven digits 0110111 fill the byte from the top. The unused
    // last bit stays 0, which gives 01101110, or 0x6E.
    EXPECT_EQ(w.Bytes(), (std::vector<uint8_t>{0x6E}));
    EXPECT_THROW(w.WriteBitString("012"), std::invalid_argument);
}

TEST(BitWriter, ColoursRoundTripPerVersion)
{
    // All parts of the colour are filled in for both versions, so the R2000 pass also shows that
    // the names are not written there.
    DWGTest_Cmc cmc;
    cmc.index = 5;
    cmc.value = 0xC2FF8000;
    cmc.flags = 3;
    cmc.colorName = "Orange";
    cmc.bookName = "Book";
    for (int32_t version : {DWGRM_Version::kR2000, DWGRM_Version::kR2010}) {
        SCOPED_TRACE(version);
        DWGTest_BitWriter data(version);
        DWGTest_BitWriter strings(version);
        data.WriteColor(cmc, strings);
        DWGRM_BitViewReader d = data.Reader();
        DWGRM_BitViewReader s = strings.Reader();
        const DWGSchema_FullColor color = d.ReadColor(s);
        // Data and strings are separate streams here, and each must be used up. Otherwise a name
        // left unread would go unnoticed in the data alone.
        EXPECT_EQ(d.BitsRemaining(), 0u);
        EXPECT_EQ(s.BitsRemaining(), 0u);
        if (version == DWGRM_Version::kR2000) {
            EXPECT_EQ(color.kind, DWGSchema_FullColor::ColorIndex);
            EXPECT_EQ(strings.BitCount(), 0u);
        } else {
            EXPECT_EQ(color.kind, DWGSchema_FullColor::TrueColor);
            EXPECT_EQ(std::string(color.colorName.c_str()), "Orange");
            EXPECT_EQ(std::string(color.bookName.c_str()), "Book");
        }
    }
}
