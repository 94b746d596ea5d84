// The colour forms of the files: encoded entity colours, CMC values and
// line-weight codes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DWGRM_ObjectDriver.hxx"
#include "DWGRM_ObjectStreams.hxx"
#include "DWGRM_Version.hxx"
#include "DWGTest_BitWriter.hxx"

using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_Cmc;

namespace {

// One encoded colour and its decoding. The high bits of the value say what follows it: 0x8000 an
// RGB long, 0x2000 a transparency long. The low bits hold the colour index.
struct EncodedCase
{
    const char* name;
    uint16_t value;
    // Left empty when the flag bit is not set, so that no long is written for it and the stream
    // stays in step with the value.
    std::optional<uint32_t> rgb;          // BL after the value
    std::optional<uint32_t> transparency; // BL after that
    uint32_t kind;
    // Red is in the lowest byte and alpha in the highest: the RGB long 0x00123456 becomes
    // 0xFF563412, opaque when no alpha is given.
    uint32_t packedRgba;
    uint32_t transparencyKind;
};

} // namespace

TEST(EncodedColor, Decodings)
{
    using C = DWGSchema_EntityColor;
    // The high byte of the transparency long selects its kind: 0 by layer, 1 by block, 2 an alpha
    // in the low byte, and 3 is treated as none. A stored zero therefore differs from an absent
    // long, which gives NoTransparency. In the last case 0x00FF8000 with alpha 0x10 packs to
    // 0x100080FF.
    const EncodedCase cases[] = {
        {"index 0 is by block", 0, {}, {}, C::ByBlock, 0xFF000000, C::NoTransparency},
        {"index 7", 7, {}, {}, C::Explicit, 0xFFFFFFFF, C::NoTransparency},
        {"index 256 is by layer", 256, {}, {}, C::ByLayer, 0xFF000000, C::NoTransparency},
        {"RGB", 0x8000 | 5, 0x00123456, {}, C::Explicit, 0xFF563412, C::NoTransparency},
        {"alpha", 0x2000 | 1, {}, 0x0200007F, C::Explicit, 0x7F0000FF, C::ExplicitAlpha},
        {"transparency by block", 0x2000 | 256, {}, 0x01000000, C::ByLayer, 0xFF000000, C::TransparencyByBlock},
        {"transparency by layer", 0x2000 | 256, {}, 0x00000000, C::ByLayer, 0xFF000000, C::TransparencyByLayer},
        {"unknown transparency", 0x2000 | 256, {}, 0x03000000, C::ByLayer, 0xFF000000, C::NoTransparency},
        {"RGB and alpha", 0xA000, 0x00FF8000, 0x02000010, C::Explicit, 0x100080FF, C::ExplicitAlpha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DWGTest_BitWriter w(DWGRM_Version::kR2010);
        w.WriteBitShort(c.value);
        // The order is fixed: the RGB long comes before the transparency long when both are
        // present.
        if (c.rgb) {
            w.WriteBitLong(*c.rgb);
        }
        if (c.transparency) {
            w.WriteBitLong(*c.transparency);
        }
        const DWGRM_BitViewReader reader = w.Reader();
        // The one reader stands for data, strings and handles here, because the sharing mode says
        // that they all lie in the data stream.
        DWGRM_ObjectStreams streams(reader, reader, reader, DWGRM_ObjectStreams::Sharing::AllInData);
        const DWGSchema_EntityColor color = DWGRM_ObjectDriver::ReadEncodedColor(streams);
        EXPECT_EQ(color.kind, c.kind);
        EXPECT_EQ(color.rgba.Packed(), c.packedRgba);
        EXPECT_EQ(color.transparencyKind, c.transparencyKind);
        // Nothing left over shows that just the longs announced by the flags were read.
        EXPECT_EQ(streams.Data().BitsRemaining(), 0u);
    }
}

TEST(EncodedColor, BookColourReadsItsHandleFromTheHandleStream)
{
    DWGTest_BitWriter data(DWGRM_Version::kR2013);
    // Both 0x8000 and 0x4000 are set, yet no RGB long follows: with the 0x4000 bit a handle is
    // read instead and the colour comes from index 3.
    data.WriteBitShort(0xC000 | 3);
    DWGTest_BitWriter handles(DWGRM_Version::kR2013);
    handles.WriteHandle(5, 0x2F1);
    // The handles have a stream of their own here, so a handle taken from the data by mistake
    // would find no bits there.
    DWGRM_ObjectStreams streams(data.Reader(), data.Reader(), handles.Reader(), DWGRM_ObjectStreams::Sharing::None);
    const DWGSchema_EntityColor color = DWGRM_ObjectDriver::ReadEncodedColor(streams);
    EXPECT_EQ(color.kind, DWGSchema_EntityColor::Explicit);
    EXPECT_EQ(color.rgba, AciColorToRGBA(3));
    EXPECT_EQ(streams.Data().BitsRemaining(), 0u);
    // The handle does not show in the checked colour, but it must be consumed or later handle
    // reads of the object would be off by one.
    EXPECT_EQ(streams.Handles().BitsRemaining(), 0u);
}

// In R2000 a CMC is only an index. The table pins both the kind and the RGBA, since 300 is by
// layer and still carries the colour of its low byte, 300 - 256 = 44, whereas 256 and 257 come out
// black.
TEST(CmcColor, R2000Indexes)
{
    using F = DWGSchema_FullColor;
    struct Case
    {
        int16_t index;
        uint32_t kind;
        DWGSchema_RGBA rgba;
    };
    const DWGSchema_RGBA black;
    const Case cases[] = {
        {7, F::ColorIndex, AciColorToRGBA(7)},
        {1, F::ColorIndex, AciColorToRGBA(1)},
        {255, F::ColorIndex, AciColorToRGBA(255)},
        {300, F::ByLayer, AciColorToRGBA(44)},
        // A layer switched off stores its colour negated: the colour is that
        // of the absolute value, not of the low byte (-7 is 0xF9 there).
        {-7, F::ColorIndex, AciColorToRGBA(7)},
        {-300, F::ColorIndex, AciColorToRGBA(44)},
        {0, F::ByBlock, black},
        {256, F::ByLayer, black},
        {257, F::None, black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        DWGTest_BitWriter w(DWGRM_Version::kR2000);
        DWGTest_Cmc cmc;
        // The file field is unsigned, so -7 is stored as 0xFFF9 and the reader has to recover the
        // sign.
        cmc.index = static_cast<uint16_t>(c.index);
        w.WriteColor(cmc, w);
        DWGRM_BitViewReader r = w.Reader();
        // The argument is the reader for strings. The same one is passed because this version has
        // no separate string stream in the test, and no name is read.
        const DWGSchema_FullColor color = r.ReadColor(r);
        EXPECT_EQ(color.kind, c.kind);
        EXPECT_EQ(color.rgba, c.rgba);
        EXPECT_TRUE(color.colorName.empty());
        EXPECT_EQ(r.BitsRemaining(), 0u);
    }
}

// From R2007 the top byte of the value selects the method: C0 by layer, C1 by block, C2 an RGB in
// the low 24 bits, C3 an index in the low byte. The other bytes tried give None with opaque black.
TEST(CmcColor, LaterVersionsByMethodByte)
{
    using F = DWGSchema_FullColor;
    struct Case
    {
        uint32_t value;
        // Bit 1 announces a colour name and bit 2 a book name, so 3 means both.
        uint8_t flags;
        uint32_t kind;
        uint32_t packedRgba;
    };
    // 0xC2FF8000 has red FF, green 80 and blue 00, which packs with red lowest to 0xFF0080FF.
    // 0xC3000005 is index 5, blue, so 0xFFFF0000.
    const Case cases[] = {
        {0xC2FF8000, 3, F::TrueColor, 0xFF0080FF}, {0xC3000005, 0, F::ColorIndex, 0xFFFF0000},
        {0xC0000000, 0, F::ByLayer, 0xFF000000},   {0xC1000000, 1, F::ByBlock, 0xFF000000},
        {0xC5000000, 0, F::None, 0xFF000000},      {0xC8000000, 2, F::None, 0xFF000000},
        {0x12345678, 0, F::None, 0xFF000000},
    };
    for (int32_t version : {DWGRM_Version::kR2007, DWGRM_Version::kR2010, DWGRM_Version::kR2018}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << version << " " << std::hex << c.value);
            DWGTest_BitWriter data(version);
            DWGTest_BitWriter strings(version);
            DWGTest_Cmc cmc;
            // The index would mean by layer, but the expected kinds follow the method byte, which
            // shows that the index does not decide the colour in these versions.
            cmc.index = 256;
            cmc.value = c.value;
            cmc.flags = c.flags;
            // Both names are set in every case, so an empty name in the result comes from the
            // flags and not from missing input.
            cmc.colorName = "Name";
            cmc.bookName = "Book";
            data.WriteColor(cmc, strings);
            DWGRM_BitViewReader d = data.Reader();
            DWGRM_BitViewReader s = strings.Reader();
            const DWGSchema_FullColor color = d.ReadColor(s);
            EXPECT_EQ(color.kind, c.kind);
            EXPECT_EQ(color.rgba.Packed(), c.packedRgba);
            EXPECT_EQ(std::string(color.colorName.c_str()), (c.flags & 1) ? "Name" : "");
            EXPECT_EQ(std::string(color.bookName.c_str()), (c.flags & 2) ? "Book" : "");
            EXPECT_EQ(d.BitsRemaining(), 0u);
            // The string stream must end empty too: a name read without its flag, or left unread,
            // would shift the strings after it.
            EXPECT_EQ(s.BitsRemaining(), 0u);
        }
    }
}

// Codes up to 23 are widths in millimetres, 30 is by block and 31 the default; the others tried,
// from 24 to 255, fall back to by layer.
TEST(LineWeight, Codes)
{
    using L = DWGSchema_LineWeight;
    struct Case
    {
        uint8_t code;
        double millimetres;
        // Needed beside the width, because 0.0 is both the explicit width of code 0 and the filler
        // of the kinds without a width.
        uint32_t kind;
    };
    const Case cases[] = {
        {0, 0.0, L::Explicit},  {1, 0.05, L::Explicit}, {7, 0.25, L::Explicit}, {12, 0.53, L::Explicit},
        {18, 1.06, L::Explicit}, {21, 1.58, L::Explicit}, {23, 2.11, L::Explicit}, {24, 0.0, L::ByLayer},
        {27, 0.0, L::ByLayer},  {28, 0.0, L::ByLayer},  {29, 0.0, L::ByLayer},  {30, 0.0, L::ByBlock},
        {31, 0.0, L::Default},  {32, 0.0, L::ByLayer},  {255, 0.0, L::ByLayer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        const DWGSchema_LineWeight w = DWGRM_ObjectDriver::LineWeightFromCode(c.code);
        EXPECT_DOUBLE_EQ(w.millimetres, c.millimetres);
        EXPECT_EQ(w.kind, c.kind);
    }
    // A line weight that was never read is Default, not the by-layer fallback of unknown codes.
    const DWGSchema_LineWeight constructed;
    EXPECT_EQ(constructed.kind, L::Default);
    EXPECT_EQ(constructed.millimetres, 0.0);
}
