#include <gtest/gtest.h>

#include <Base_ProgressStatus.hxx>

#include "ByteView.hxx"
#include "ContainerBuilders.hxx"
#include "DWGBase_Exception.hxx"
#include "DWGRD_DeinterleaveRSBlocks.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRD_ReadFileStructureR2004Layout.hxx"
#include "DWGRD_ReadFileStructureR2007.hxx"
#include "LogCapture.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::Bytes;
using dwgtest::Pattern;
using dwgtest::R2007File;
using dwgtest::R2007Page;
using dwgtest::R2007Section;

namespace {

Bytes Load(DWGRD_FileStructure& structure, const std::string& name)
{
    DWGRD_Section* section = structure.sections.Find(name);
    if (!section) {
        ADD_FAILURE() << "no section " << name;
        return {};
    }
    Base_ProgressStatus status;
    const DWGRD_ByteSpan span = section->data.Bytes(status);
    return Bytes(span.begin, span.end);
}

Bytes ToBytes(const DWGBase_Bytes& b)
{
    return Bytes(b.begin(), b.end());
}

DWGRD_ByteSpan Span(const Bytes& b)
{
    return {b.data(), b.data() + b.size()};
}

Bytes Cat(const Bytes& a, const Bytes& b)
{
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// 600 bytes, compressed as a literal of 300 and a copy of them.
Bytes Repeated()
{
    return Cat(Pattern(300, 1), Pattern(300, 1));
}

Bytes RepeatedStream()
{
    Bytes stream = dwgtest::LiteralStream2007(Pattern(300, 1));
    for (uint8_t b : {0x2C, 0x2B, 0x01, 0x05, 0x00}) { // copy 300 from 300 back
        stream.push_back(b);
    }
    return stream;
}

R2007File Sample()
{
    R2007File f;
    R2007Section header{"AcDb:Header", 4, 700, {}};
    header.pages.push_back({Repeated(), 0, true, 0, RepeatedStream()}); // 2 codewords
    header.pages.push_back({Pattern(100, 2), 600, false, 0, {}});
    R2007Section appInfo{"AcDb:AppInfo", 1, 330, {}};
    appInfo.pages.push_back({Pattern(330, 3), 0, false, 0, {}});
    f.sections = {header, appInfo};
    return f;
}

std::string ErrorOf(const Bytes& file)
{
    try {
        DWGRD_ReadFileStructure(dwgtest::OwnedView(file), 1021);
    } catch (const DWGBase_Exception& e) {
        return e.What().ToUTF8().Std();
    }
    return "";
}

} // namespace

TEST(DWGRD_DeinterleaveRSBlocksTest, GathersEachCodewordsDataBytes)
{
    Bytes data = Pattern(3 * 239, 4);
    const Bytes run = dwgtest::Interleave(data, 239, 3);
    ASSERT_EQ(run.size(), 765u);
    EXPECT_EQ(ToBytes(DWGRD_DeinterleaveRSBlocks(239, Span(run), 3)), data);
    // Byte j of codeword i lies at j * n + i.
    EXPECT_EQ(run[1 * 3 + 2], data[2 * 239 + 1]);
    // Only a prefix: a one-codeword page may be shorter than 255 bytes.
    const Bytes one = dwgtest::Interleave(Pattern(76, 9), 251, 1);
    const Bytes page(one.begin(), one.begin() + 160);
    EXPECT_EQ(ToBytes(DWGRD_DeinterleaveRSBlocks(251, Span(page), 1, 76)), Pattern(76, 9));
    EXPECT_EQ(DWGRD_RSExtent(251, 1, 76), 76u);
    EXPECT_EQ(DWGRD_RSExtent(251, 2, 330), 501u);
    EXPECT_EQ(DWGRD_RSExtent(239, 3, 717), 717u);
}

TEST(DWGRD_DeinterleaveRSBlocksTest, ARunTooShortIsAnException)
{
    const Bytes run(700, 0);
    EXPECT_THROW(DWGRD_DeinterleaveRSBlocks(239, {run.data(), run.data() + run.size()}, 3), DWGBase_Exception);
    EXPECT_THROW(DWGRD_DeinterleaveRSBlocks(251, {run.data(), run.data() + run.size()}, uint64_t(1) << 62, 10),
                 DWGBase_Exception);
    EXPECT_THROW(DWGRD_DeinterleaveRSBlocks(0, {run.data(), run.data() + run.size()}, 1), DWGBase_Exception);
    EXPECT_THROW(DWGRD_DeinterleaveRSBlocks(251, {run.data(), run.data() + run.size()}, 1, 252), DWGBase_Exception);
}

// Sections of an R2007 file: names without their NUL unit, a compressed page
// of several codewords, a stored page in codewords, and a page of a section
// stored as is (no codewords).
TEST(DWGRD_R2007LayoutTest, SectionsDecode)
{
    const auto view = dwgtest::OwnedView(Sample().Build());
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, 1021);
    ASSERT_EQ(structure.sections.Sections().size(), 2u);
    EXPECT_EQ(structure.sections.Sections()[0]->name, "AcDb:Header");
    EXPECT_EQ(Load(structure, "AcDb:Header"), Cat(Repeated(), Pattern(100, 2)));
    EXPECT_EQ(Load(structure, "AcDb:AppInfo"), Pattern(330, 3));
}

TEST(DWGRD_R2007LayoutTest, FileHeaderForms)
{
    // Stored (negative size) and compressed with a size beyond its bytes
    // (clamped to them; decoding stops at the header's size).
    for (int32_t stated : {0, 0x7FFFFFFF}) {
        R2007File f = Sample();
        f.storedHeader = stated == 0;
        f.headerSizeOverride = stated;
        DWGRD_FileStructure structure = DWGRD_ReadFileStructure(dwgtest::OwnedView(f.Build()), 1021);
        EXPECT_EQ(Load(structure, "AcDb:AppInfo"), Pattern(330, 3)) << stated;
    }
    // A header that decodes short is zero-padded: its fields beyond read as 0.
    R2007File f = Sample();
    f.storedHeader = true;
    f.headerSizeOverride = -0x40;
    const std::string error = ErrorOf(f.Build());
    EXPECT_NE(error.find("section map: page 0 is not in the page map"), std::string::npos) << error;
    // The smallest negative size.
    f.headerSizeOverride = INT32_MIN;
    EXPECT_NO_THROW(ErrorOf(f.Build()));
}

TEST(DWGRD_R2007LayoutTest, FileHeaderDataIsDecodedWithinItsBytes)
{
    Bytes data(717, 0);
    dwgtest::PutU32(data, 0x18, static_cast<uint32_t>(-2000));
    data[0x20] = 0x70;
    EXPECT_EQ(DWGRD_DecodeFileHeaderDataR2007(Span(data)).size(), 0x110u);
    dwgtest::PutU32(data, 0x18, 3);
    data[0x20] = 0x31; // a copy before any output
    EXPECT_THROW(DWGRD_DecodeFileHeaderDataR2007(Span(data)), DWGBase_Exception);
}

// Without a correction factor the block count takes the same 239 data bytes
// per codeword as the de-interleaving.
TEST(DWGRD_R2007LayoutTest, BlockCountWithoutCorrectionFactor)
{
    R2007File f = Sample();
    f.pageMapFactor = 0;
    f.sectionMapFactor = 0;
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(dwgtest::OwnedView(f.Build()), 1021);
    EXPECT_EQ(Load(structure, "AcDb:Header"), Cat(Repeated(), Pattern(100, 2)));
    const DWGRD_SystemPageR2007 page{240, 16, 0};
    const Bytes stream = dwgtest::LiteralStream2007(Pattern(16, 1));
    Bytes padded = stream;
    padded.resize(240, 0);
    const Bytes run = dwgtest::Interleave(padded, 239, 2);
    DWGRD_DecodeBudget budget(run.size());
    EXPECT_EQ(ToBytes(DWGRD_ReadSystemPageR2007(Span(run), page, "page map", budget)), Pattern(16, 1));
}

TEST(DWGRD_R2007LayoutTest, StructuralDamageIsAnException)
{
    {
        Bytes file = Sample().Build();
        file.resize(0x80 + 700);
        EXPECT_NE(ErrorOf(file).find("file header"), std::string::npos);
    }
    {
        // The page map's correction factor asks for more codewords than the file has.
        const DWGRD_SystemPageR2007 page{100, 100, 1000};
        const Bytes run(2000, 0);
        DWGRD_DecodeBudget budget(run.size());
        try {
            DWGRD_ReadSystemPageR2007({run.data(), run.data() + run.size()}, page, "page map", budget);
            ADD_FAILURE();
        } catch (const DWGBase_Exception& e) {
            EXPECT_NE(e.What().ToUTF8().Std().find("page map"), std::string::npos);
        }
    }
    {
        // An uncompressed size beyond what the compressed bytes can yield.
        const DWGRD_SystemPageR2007 page{16, uint64_t(1) << 40, 1};
        const Bytes run(255, 0);
        DWGRD_DecodeBudget budget(run.size());
        EXPECT_THROW(DWGRD_ReadSystemPageR2007({run.data(), run.data() + run.size()}, page, "section map", budget),
                     DWGBase_Exception);
    }
    {
        // Section records: a page count beyond the map's bytes.
        Bytes map;
        for (uint64_t v : {10ull, 0x7400ull, 0ull, 0ull, 0ull, 0ull, 4ull, 1000000ull}) {
            dwgtest::AppendU64(map, v);
        }
        EXPECT_THROW(DWGRD_ReadSectionMap2007({map.data(), map.data() + map.size()}), DWGBase_Exception);
    }
}

// A data page whose codewords do not fit in it, or whose compressed data is
// corrupt, decodes as far as it is sound and warns.
TEST(DWGRD_R2007LayoutTest, DamagedDataPagesWarn)
{
    R2007File f;
    R2007Section s{"AcDb:Classes", 4, 1200, {}};
    s.pages.push_back({Pattern(600, 1), 0, false, 400, {}}); // 3 codewords cut to 400 bytes
    Bytes corrupt = dwgtest::LiteralStream2007(Pattern(100, 2));
    corrupt.push_back(0x31);
    corrupt.push_back(0xF8); // offset beyond the output
    s.pages.push_back({Pattern(300, 2), 600, true, 0, corrupt});  // 106 bytes for 300
    f.sections = {s};
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(dwgtest::OwnedView(f.Build()), 1021);
    dwgtest::LogCapture log;
    const Bytes bytes = Load(structure, "AcDb:Classes");
    ASSERT_EQ(bytes.size(), 1200u);
    // 400 bytes of 3 interleaved codewords hold the first 133 bytes of each.
    const Bytes first = Pattern(600, 1);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 133), Bytes(first.begin(), first.begin() + 133));
    const Bytes second = Pattern(100, 2);
    EXPECT_EQ(Bytes(bytes.begin() + 600, bytes.begin() + 700), second);
    EXPECT_EQ(Bytes(bytes.begin() + 700, bytes.end()), Bytes(500, 0));
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_NE(log.records[0].message.find("do not fit"), std::string::npos) << log.records[0].message;
    EXPECT_NE(log.records[1].message.find("back-reference"), std::string::npos) << log.records[1].message;
}

// The compression of the R2007 layout lets a page stand for thousands of
// times its size; sections stating more than a file could decode to are
// refused before anything is allocated for them.
TEST(DWGRD_R2007LayoutTest, SectionsMayNotStateMoreThanTheFileDecodesTo)
{
    const Bytes file(16 * 1024, 0);
    DWGRD_PageMap pages({file.data(), file.data() + file.size()});
    pages.AddPage(1, {file.data(), file.data() + 8192});
    pages.AddPage(2, {file.data() + 8192, file.data() + file.size()});
    auto sections = [&](uint64_t size) {
        DWGRD_SectionDescriptor d;
        d.name = "AcDb:AcDbObjects";
        d.compressed = 4;
        d.dataSize = size;
        d.pages.push_back({1, 8192, 0, 8192, size});
        DWGRD_SectionMap map;
        DWGRD_DecodeBudget budget(pages.File().Size());
        DWGRD_BuildPagedSections(1021, map, {d}, pages, nullptr, budget);
        return map.Sections().size();
    };
    EXPECT_EQ(sections(64 << 20), 1u);
    try {
        sections(100 << 20); // the one page could decode to this much
        ADD_FAILURE() << "not refused";
    } catch (const DWGBase_Exception& e) {
        EXPECT_NE(e.What().ToUTF8().Std().find("more than a file of 16384 bytes decodes to"), std::string::npos)
            << e.what();
    }
}

// Found by fuzzing: a page that states no bytes at all (compressed and
// uncompressed size 0) has no codewords to gather; it must copy nothing,
// not hand a null pointer to a copy.
TEST(DWGRD_R2007LayoutTest, AnEmptyPageCopiesNothing)
{
    R2007File f;
    R2007Section header{"AcDb:Header", 4, 16, {}};
    header.pages.push_back({Bytes{}, 0, false, 0, {}});
    f.sections = {header};
    const auto view = dwgtest::OwnedView(f.Build());
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, 1021);
    EXPECT_EQ(Load(structure, "AcDb:Header"), Bytes(16, 0));
}
