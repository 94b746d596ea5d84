#include <gtest/gtest.h>

#include <functional>

#include <Base_ProgressStatus.hxx>

#include "ByteView.hxx"
#include "ContainerBuilders.hxx"
#include "DWGBase_Exception.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRD_HeaderMask.hxx"
#include "DWGRD_ReadFileStructureR2004Layout.hxx"
#include "LogCapture.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::Bytes;
using dwgtest::PagedFile;
using dwgtest::PagedPage;
using dwgtest::PagedSection;
using dwgtest::Pattern;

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

Bytes Cat(const Bytes& a, const Bytes& b)
{
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Two sections: one compressed over two pages, one stored.
PagedFile TwoSections()
{
    PagedFile f;
    PagedSection header{"AcDb:Header", 2, 0x7400, 300, {}, {}};
    header.pages.push_back({Pattern(200, 1), 0, 0, {}});
    header.pages.push_back({Pattern(100, 2), 200, 0, {}});
    PagedSection preview{"AcDb:Preview", 1, 0x7400, 40, {}, {}};
    preview.pages.push_back({Pattern(40, 3), 0, 0, {}});
    f.sections = {header, preview};
    return f;
}

std::string ErrorOf(const Bytes& file, int32_t version = 1024)
{
    try {
        DWGRD_ReadFileStructure(dwgtest::OwnedView(file), version);
    } catch (const DWGBase_Exception& e) {
        return e.What().ToUTF8().Std();
    }
    return "";
}

} // namespace

TEST(DWGRD_HeaderMaskTest, FirstBytesAreThePublishedMask)
{
    const Bytes first = {0x29, 0x23, 0xBE, 0x84, 0xE1, 0x6C, 0xD6, 0xAE,
                         0x52, 0x90, 0x49, 0xF1, 0xF1, 0xBB, 0xE9, 0xEB};
    const auto& mask = DWGRD_HeaderMask();
    EXPECT_EQ(Bytes(mask.begin(), mask.begin() + 16), first);
    Bytes stored(108, 0xFF);
    const auto decoded = DWGRD_DecodeFileHeader({stored.data(), stored.data() + stored.size()});
    EXPECT_EQ(decoded[0], 0xFF ^ 0x29);
    EXPECT_EQ(decoded[107], 0xFF ^ mask[107]);
    EXPECT_THROW(DWGRD_DecodeFileHeader({stored.data(), stored.data() + 107}), DWGBase_Exception);
}

TEST(DWGRD_PagedLayoutTest, SectionsDecodeFromCompressedAndStoredPages)
{
    for (bool compressSystemPages : {true, false}) {
        SCOPED_TRACE(compressSystemPages);
        PagedFile f = TwoSections();
        f.compressSystemPages = compressSystemPages;
        const auto view = dwgtest::OwnedView(f.Build());
        DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, 1024);
        ASSERT_EQ(structure.sections.Sections().size(), 2u);
        EXPECT_EQ(Load(structure, "AcDb:Header"), Cat(Pattern(200, 1), Pattern(100, 2)));
        EXPECT_EQ(Load(structure, "AcDb:Preview"), Pattern(40, 3));
        const DWGRD_Section* header = structure.sections.Find("AcDb:Header");
        EXPECT_EQ(header->data.pageCount, 2u);
        EXPECT_EQ(header->data.version, 1024);
        EXPECT_EQ(structure.sections.Find("acdb:header"), nullptr);
    }
}

TEST(DWGRD_PagedLayoutTest, ASectionIsDecodedOnceAndItsPageListReleased)
{
    const auto view = dwgtest::OwnedView(TwoSections().Build());
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, 1027);
    DWGRD_SectionData& data = structure.sections.Find("AcDb:Header")->data;
    EXPECT_FALSE(data.IsLoaded());
    Base_ProgressStatus status;
    const DWGRD_ByteSpan first = data.Bytes(status);
    EXPECT_TRUE(data.IsLoaded());
    EXPECT_FALSE(data.lazy);
    const DWGRD_ByteSpan second = data.Bytes(status);
    EXPECT_EQ(first.begin, second.begin);
    EXPECT_EQ(first.Size(), 300u);
}

// A gap entry registers nothing but moves the pages after it; the 16 bytes
// after it are skipped. The last page runs to the end of the file.
TEST(DWGRD_PagedLayoutTest, GapEntriesAndTheLastPage)
{
    PagedFile f = TwoSections();
    f.gapBeforeSectionMap = true;
    Bytes file = f.Build();
    file.resize(file.size() + 100, 0);
    const auto view = dwgtest::OwnedView(file);
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, 1032);
    EXPECT_EQ(Load(structure, "AcDb:Preview"), Pattern(40, 3));
    EXPECT_EQ(structure.pages.FindPage(static_cast<uint64_t>(-7)), nullptr);
    const auto last = structure.pages.FindPage(f.sectionMapPage + 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->span.begin, view.begin + f.pageMapOffset);
    EXPECT_EQ(last->span.end, view.end);
}

TEST(DWGRD_PagedLayoutTest, PageMapEntriesNumberedZeroSkipTheGapRecord)
{
    Bytes data;
    for (uint32_t v : {0u, 16u, 1u, 2u, 3u, 4u, 5u, 32u}) {
        dwgtest::AppendU32(data, v);
    }
    const auto entries = DWGRD_ReadPageMapEntries({data.data(), data.data() + data.size()}, 1024);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].number, 0);
    EXPECT_EQ(entries[1].number, 5);
    EXPECT_EQ(entries[1].size, 32u);
}

// Where a page lands: a page past the section's end adds nothing, a page
// longer than the room left is cut, a section without pages is zeros.
TEST(DWGRD_PagedLayoutTest, PagesAreCutAtTheSectionsEnd)
{
    PagedFile f;
    PagedSection s{"AcDb:Objects", 2, 0x7400, 150, {}, {}};
    s.pages.push_back({Pattern(100, 1), 0, 0, {}});
    s.pages.push_back({Pattern(100, 2), 100, 0, {}});
    s.pages.push_back({Pattern(10, 3), 150, 0, {}});
    PagedSection empty{"AcDb:Template", 2, 0x7400, 4, {}, {}};
    f.sections = {s, empty};
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(dwgtest::OwnedView(f.Build()), 1024);
    const Bytes second = Pattern(100, 2);
    EXPECT_EQ(Load(structure, "AcDb:Objects"), Cat(Pattern(100, 1), Bytes(second.begin(), second.begin() + 50)));
    EXPECT_EQ(Load(structure, "AcDb:Template"), Bytes(4, 0));
}

// Structural damage: the file is refused with a message that says what.
TEST(DWGRD_PagedLayoutTest, StructuralDamageIsAnException)
{
    const struct
    {
        const char* name;
        std::function<Bytes()> make;
        const char* message;
    } cases[] = {
        {"file shorter than its header",
         [] {
             Bytes b = TwoSections().Build();
             b.resize(0xE0);
             return b;
         },
         "file header"},
        {"page map beyond the file",
         [] {
             PagedFile f = TwoSections();
             Bytes b = f.Build();
             b.resize(f.pageMapOffset + 10);
             return b;
         },
         "page map"},
        {"section map page not in the page map",
         [] {
             PagedFile f = TwoSections();
             f.sectionMapPageOverride = 99;
             return f.Build();
         },
         "section map: page 99 is not in the page map"},
        {"section names a page not in the map",
         [] {
             PagedFile f = TwoSections();
             f.sections[1].extraPageNumbers = {77};
             return f.Build();
         },
         "page 77 is not in the page map"},
        {"section lists a page twice",
         [] {
             PagedFile f = TwoSections();
             f.sections[1].extraPageNumbers = {3};
             return f.Build();
         },
         "listed twice"},
        {"section larger than its pages can deliver",
         [] {
             PagedFile f = TwoSections();
             f.sections[1].size = 1u << 30;
             return f.Build();
         },
         "pages can deliver"},
        {"more descriptions than the map holds",
         [] {
             PagedFile f = TwoSections();
             f.descriptionCountOverride = 1000000;
             return f.Build();
         },
         "sections stated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf(c.make());
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// A page beyond the end of the file (not the last one) is refused.
TEST(DWGRD_PagedLayoutTest, PageOutsideTheFileIsAnException)
{
    PagedFile f = TwoSections();
    Bytes file = f.Build();
    // The first page-map entry's size (the stored page map is a literal
    // stream: 20-byte header, 3 length bytes, then the entries).
    const std::size_t firstEntrySize = f.pageMapOffset + 20 + 3 + 4;
    dwgtest::PutU32(file, firstEntrySize, 0x7FFFFFF0);
    const std::string error = ErrorOf(file);
    EXPECT_NE(error.find("lies outside"), std::string::npos) << error;
}

// A damaged data page decodes as far as it is sound; the rest stays zero
// and a warning says which page.
TEST(DWGRD_PagedLayoutTest, DamagedDataPagesWarnAndDecodeWhatIsSound)
{
    PagedFile f;
    PagedSection s{"AcDb:Handles", 2, 0x7400, 64, {}, {}};
    Bytes bad = dwgtest::LiteralStream2004(Pattern(20, 5));
    bad.back() = 0x30; // 0x30 copies from far before the start of the output
    bad.push_back(0xFF);
    bad.push_back(0xFF);
    s.pages.push_back({Pattern(20, 5), 0, 0, bad});
    s.pages.push_back({Pattern(20, 6), 32, 1000, {}}); // data size beyond the page
    f.sections = {s};
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(dwgtest::OwnedView(f.Build()), 1024);
    dwgtest::LogCapture log;
    const Bytes bytes = Load(structure, "AcDb:Handles");
    Bytes expected = Pattern(20, 5);
    expected.resize(32, 0);
    const Bytes second = Pattern(20, 6);
    expected.insert(expected.end(), second.begin(), second.end());
    expected.resize(64, 0);
    EXPECT_EQ(bytes, expected);
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.records[0].level, 3);
    EXPECT_NE(log.records[0].message.find("back-reference before the start"), std::string::npos);
    EXPECT_NE(log.records[1].message.find("data size"), std::string::npos) << log.records[1].message;
}

// Page decoding reports a step per 25 pages in a range of floor(P / 25) + 1,
// tests for cancellation before each page, and a cancelled load still
// installs the section's full-size buffer.
TEST(DWGRD_PagedLayoutTest, ProgressAndCancellation)
{
    PagedFile f;
    PagedSection s{"AcDb:AcDbObjects", 2, 0x7400, 60 * 8, {}, {}};
    for (int i = 0; i < 60; ++i) {
        s.pages.push_back({Pattern(8, static_cast<uint8_t>(i + 1)), static_cast<uint64_t>(i) * 8, 0, {}});
    }
    f.sections = {s};
    const Bytes file = f.Build();
    {
        DWGRD_FileStructure structure = DWGRD_ReadFileStructure(dwgtest::OwnedView(file), 1024);
        Base_ProgressStatus status;
        std::vector<double> values;
        status.SetObserver([&](double v) { values.push_back(v); });
        structure.sections.Find("AcDb:AcDbObjects")->data.Bytes(status);
        ASSERT_GE(values.size(), 3u);
        EXPECT_NEAR(values[0], 100.0 / 3, 1e-9);
        EXPECT_NEAR(values[1], 200.0 / 3, 1e-9);
        EXPECT_NEAR(values.back(), 100.0, 1e-9);
    }
    {
        DWGRD_FileStructure structure = DWGRD_ReadFileStructure(dwgtest::OwnedView(file), 1024);
        Base_ProgressStatus status;
        status.SetObserver([&](double) { status.Cancel(); }); // cancel at the first step
        DWGRD_SectionData& data = structure.sections.Find("AcDb:AcDbObjects")->data;
        const DWGRD_ByteSpan bytes = data.Bytes(status);
        EXPECT_TRUE(data.IsLoaded());
        ASSERT_EQ(bytes.Size(), 480u);
        EXPECT_EQ(Bytes(bytes.begin + 24 * 8, bytes.begin + 25 * 8), Pattern(8, 25));
        EXPECT_EQ(Bytes(bytes.begin + 25 * 8, bytes.end), Bytes(35 * 8, 0));
    }
}
