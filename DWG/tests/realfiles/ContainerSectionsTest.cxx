#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include <Base_ProgressStatus.hxx>

#include "DWGRD_FileStructure.hxx"
#include "DWGRD_SectionNames.hxx"
#include "DWGRM_Parser.hxx"
#include "LogCapture.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

const std::array<uint8_t, 16> theHeaderSentinel = {0xCF, 0x7B, 0x1F, 0x23, 0xFD, 0xDE, 0x38, 0xA9,
                                                   0x5F, 0x7C, 0x68, 0xB8, 0x4E, 0x6D, 0x33, 0x5F};
const std::array<uint8_t, 16> thePreviewSentinel = {0x1F, 0x25, 0x6D, 0x07, 0xD4, 0x36, 0x28, 0x28,
                                                    0x9D, 0x57, 0xCA, 0x3F, 0x9D, 0x44, 0x10, 0x2B};
const std::array<uint8_t, 16> theClassesSentinel = {0x8D, 0xA1, 0xC4, 0xB8, 0xC4, 0xA9, 0xF8, 0xC5,
                                                    0xC0, 0xDC, 0xF4, 0x5F, 0xE7, 0xCF, 0xB6, 0x8A};

bool StartsWith(DWGRD_ByteSpan bytes, const std::array<uint8_t, 16>& sentinel)
{
    return bytes.Size() >= sentinel.size() && std::memcmp(bytes.begin, sentinel.data(), sentinel.size()) == 0;
}

// The measurement value: a u16 count, that many u16 units, then the value.
int Measurement(DWGRD_ByteSpan bytes)
{
    if (bytes.Size() < 2) {
        return -1;
    }
    const int16_t n = static_cast<int16_t>(bytes.begin[0] | (bytes.begin[1] << 8));
    const std::size_t at = 2 + 2 * static_cast<std::size_t>(n > 0 ? n : 0);
    return at + 2 <= bytes.Size() ? bytes.begin[at] | (bytes.begin[at + 1] << 8) : -1;
}

DWGRD_ByteSpan Load(DWGRD_FileStructure& structure, const char* name)
{
    DWGRD_Section* section = structure.sections.Find(name);
    if (!section) {
        return {};
    }
    Base_ProgressStatus status;
    return section->data.Bytes(status);
}

} // namespace

// Every section of every supported file decodes, without a warning, to its
// stated size; the header, classes and preview sections start with their
// sentinels (the R2007 preview is stored without codewords: read as
// codewords it would not).
TEST(RealFiles, EverySectionDecodesToItsStatedSize)
{
    DWGTEST_REQUIRE_DATA();
    int files = 0;
    int previews = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        dwgtest::LogCapture log;
        const DWGRD_FileView view = DWGRD_MapFile(Base_UTF16String(dwgtest::FullPath(file.path)));
        const int32_t version = DWGRM_Parser::ReadVersionCode(view);
        DWGRD_FileStructure structure;
        ASSERT_NO_THROW(structure = DWGRD_ReadFileStructure(view, version));
        ++files;
        for (const auto& section : structure.sections.Sections()) {
            SCOPED_TRACE(section->name);
            const uint64_t stated = section->data.totalSize;
            Base_ProgressStatus status;
            const DWGRD_ByteSpan bytes = section->data.Bytes(status);
            EXPECT_EQ(bytes.Size(), stated);
            EXPECT_TRUE(section->data.IsLoaded());
            EXPECT_FALSE(section->data.lazy);
        }
        for (const auto& r : log.records) {
            ADD_FAILURE() << "logged: " << r.message;
        }
        for (const char* name : {DWGRD_SectionNames::kHeader, DWGRD_SectionNames::kClasses,
                                 DWGRD_SectionNames::kHandles, DWGRD_SectionNames::kObjects,
                                 DWGRD_SectionNames::kTemplate}) {
            EXPECT_NE(structure.sections.Find(name), nullptr) << name;
        }
        EXPECT_TRUE(StartsWith(Load(structure, DWGRD_SectionNames::kHeader), theHeaderSentinel));
        EXPECT_TRUE(StartsWith(Load(structure, DWGRD_SectionNames::kClasses), theClassesSentinel));
        const DWGRD_ByteSpan preview = Load(structure, DWGRD_SectionNames::kPreview);
        if (version != 1015 && !preview.Empty()) {
            ++previews;
            EXPECT_TRUE(StartsWith(preview, thePreviewSentinel));
        }
    }
    EXPECT_GE(previews, 80);
    EXPECT_GE(files, 100);
}

// The measurement section: metric for the R2000 coverage drawing (locator
// 4), imperial for the master samples of every version.
TEST(RealFiles, MeasurementSectionHoldsTheDrawingsUnits)
{
    DWGTEST_REQUIRE_DATA();
    const std::pair<const char*, int> cases[] = {
        {"libredwg/example_2000.dwg", 1},          {"acadsharp/samples/sample_AC1015.dwg", 0},
        {"acadsharp/samples/sample_AC1021.dwg", 0}, {"acadsharp/samples/sample_AC1024.dwg", 0},
        {"acadsharp/samples/sample_AC1027.dwg", 0}, {"acadsharp/samples/sample_AC1032.dwg", 0},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        const DWGRD_FileView view = DWGRD_MapFile(Base_UTF16String(dwgtest::FullPath(path)));
        DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, DWGRM_Parser::ReadVersionCode(view));
        const DWGRD_ByteSpan bytes = Load(structure, DWGRD_SectionNames::kTemplate);
        EXPECT_EQ(Measurement(bytes), expected);
    }
}

// An R2000 section is a view of the mapped file at its locator's seeker.
TEST(RealFiles, R2000SectionsAreViewsOfTheFile)
{
    DWGTEST_REQUIRE_DATA();
    const DWGRD_FileView view = DWGRD_MapFile(Base_UTF16String(dwgtest::FullPath("acadsharp/samples/sample_AC1015.dwg")));
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, 1015);
    const DWGRD_ByteSpan objects = Load(structure, DWGRD_SectionNames::kObjects);
    EXPECT_EQ(objects.begin, view.begin);
    EXPECT_EQ(objects.end, view.end);
    const DWGRD_ByteSpan header = Load(structure, DWGRD_SectionNames::kHeader);
    const uint32_t seeker = view.begin[26] | (view.begin[27] << 8) | (view.begin[28] << 16) | (view.begin[29] << 24);
    EXPECT_EQ(header.begin, view.begin + seeker);
}

// The read report lists every section of the container with the size it
// decodes to and its page count.
TEST(RealFiles, ReadReportListsTheSections)
{
    DWGTEST_REQUIRE_DATA();
    for (const char* path : {"acadsharp/samples/sample_AC1015.dwg", "acadsharp/samples/sample_AC1021.dwg",
                             "acadsharp/samples/sample_AC1032.dwg"}) {
        SCOPED_TRACE(path);
        const DWGRD_FileView view = DWGRD_MapFile(Base_UTF16String(dwgtest::FullPath(path)));
        Base_ProgressStatus status;
        const auto model = DWGRM_Parser::ParseView(status, view);
        DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, DWGRM_Parser::ReadVersionCode(view));
        const auto& sections = structure.sections.Sections();
        ASSERT_EQ(model->report.sections.size(), sections.size());
        for (std::size_t i = 0; i < sections.size(); ++i) {
            EXPECT_EQ(model->report.sections[i].name, sections[i]->name);
            EXPECT_EQ(model->report.sections[i].pages, sections[i]->data.pageCount);
            Base_ProgressStatus own;
            EXPECT_EQ(model->report.sections[i].size, sections[i]->data.Bytes(own).Size());
        }
    }
}
