#include <gtest/gtest.h>

#include <Base_ProgressStatus.hxx>

#include "ByteView.hxx"
#include "ContainerBuilders.hxx"
#include "DWGBase_Exception.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRD_SectionNames.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::Bytes;

namespace {

struct Locator
{
    uint8_t number;
    uint32_t seeker;
    uint32_t size;
};

// An R2000 file with locator records; section i holds bytes of value 0x10 + i.
Bytes R2000File(const std::vector<Locator>& locators, std::size_t size = 400, int64_t countOverride = -1)
{
    Bytes file(size, 0);
    const char version[] = "AC1015";
    for (std::size_t i = 0; i < 6; ++i) {
        file[i] = static_cast<uint8_t>(version[i]);
    }
    dwgtest::PutU32(file, 21, countOverride >= 0 ? static_cast<uint32_t>(countOverride)
                                                 : static_cast<uint32_t>(locators.size()));
    std::size_t at = 25;
    for (const auto& l : locators) {
        file[at] = l.number;
        dwgtest::PutU32(file, at + 1, l.seeker);
        dwgtest::PutU32(file, at + 5, l.size);
        at += 9;
        for (uint32_t i = 0; i < l.size && l.seeker + i < file.size(); ++i) {
            file[l.seeker + i] = static_cast<uint8_t>(0x10 + l.number);
        }
    }
    return file;
}

std::vector<std::string> Names(const DWGRD_FileStructure& structure)
{
    std::vector<std::string> names;
    for (const auto& s : structure.sections.Sections()) {
        names.push_back(s->name);
    }
    return names;
}

} // namespace

// Locators 0, 1, 2 and 4 are the header, classes, object map and measurement
// sections; 3 and 5 are pages only; the objects section is the whole file.
TEST(DWGRD_R2000LayoutTest, LocatorsMakeSections)
{
    const auto view = dwgtest::OwnedView(
        R2000File({{0, 100, 10}, {1, 120, 20}, {2, 150, 30}, {3, 200, 5}, {4, 210, 4}, {5, 220, 8}}));
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, 1015);
    EXPECT_EQ(Names(structure), (std::vector<std::string>{DWGRD_SectionNames::kHeader, DWGRD_SectionNames::kClasses,
                                                          DWGRD_SectionNames::kHandles, DWGRD_SectionNames::kTemplate,
                                                          DWGRD_SectionNames::kObjects}));
    Base_ProgressStatus status;
    const DWGRD_ByteSpan header = structure.sections.Find(DWGRD_SectionNames::kHeader)->data.Bytes(status);
    EXPECT_EQ(header.begin, view.begin + 100);
    EXPECT_EQ(header.Size(), 10u);
    const DWGRD_ByteSpan measurement = structure.sections.Find(DWGRD_SectionNames::kTemplate)->data.Bytes(status);
    EXPECT_EQ(measurement.begin, view.begin + 210);
    EXPECT_EQ(measurement.Size(), 4u);
    const DWGRD_ByteSpan objects = structure.sections.Find(DWGRD_SectionNames::kObjects)->data.Bytes(status);
    EXPECT_EQ(objects.begin, view.begin);
    EXPECT_EQ(objects.end, view.end);
    EXPECT_NE(structure.pages.FindPage(3), nullptr);
    EXPECT_NE(structure.pages.FindPage(5), nullptr);
    EXPECT_EQ(structure.sections.Find("AcDb:header"), nullptr);
}

// Only the locators present make sections: a gap in the numbers is no
// fault, and the first of two records of one number is used.
TEST(DWGRD_R2000LayoutTest, MissingAndRepeatedLocators)
{
    DWGRD_FileStructure gap = DWGRD_ReadFileStructure(dwgtest::OwnedView(R2000File({{0, 100, 10}, {2, 150, 30}, {7, 200, 5}})), 1015);
    EXPECT_EQ(Names(gap), (std::vector<std::string>{DWGRD_SectionNames::kHeader, DWGRD_SectionNames::kHandles,
                                                    DWGRD_SectionNames::kObjects}));
    DWGRD_FileStructure none = DWGRD_ReadFileStructure(dwgtest::OwnedView(R2000File({})), 1015);
    EXPECT_EQ(Names(none), (std::vector<std::string>{DWGRD_SectionNames::kObjects}));
    const auto view = dwgtest::OwnedView(R2000File({{0, 100, 10}, {0, 300, 20}}));
    DWGRD_FileStructure twice = DWGRD_ReadFileStructure(view, 1015);
    Base_ProgressStatus status;
    EXPECT_EQ(twice.sections.Find(DWGRD_SectionNames::kHeader)->data.Bytes(status).begin, view.begin + 100);
}

TEST(DWGRD_R2000LayoutTest, DamageIsAnException)
{
    const struct
    {
        const char* name;
        Bytes file;
        const char* message;
    } cases[] = {
        {"locator beyond the file", R2000File({{0, 390, 20}}), "lie outside"},
        {"seeker beyond the file", R2000File({{1, 0xFFFFFFF0, 0x20}}), "lie outside"},
        {"count beyond the file", R2000File({}, 400, 0x10000000), "records stated"},
        {"file too short for the count", Bytes{'A', 'C', '1', '0', '1', '5', 0, 0, 0, 0}, "section locators"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DWGRD_ReadFileStructure(dwgtest::OwnedView(c.file), 1015);
            ADD_FAILURE() << "accepted";
        } catch (const DWGBase_Exception& e) {
            EXPECT_NE(e.What().ToUTF8().Std().find(c.message), std::string::npos) << e.What().ToUTF8().Std();
        }
    }
}

// A provider handed on keeps the file's bytes alive after the file
// structure and the view are gone.
TEST(DWGRD_R2000LayoutTest, ProvidersKeepTheFileAlive)
{
    std::shared_ptr<DWGRD_SourceProvider> provider;
    {
        const auto view = dwgtest::OwnedView(R2000File({{0, 100, 10}}));
        DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, 1015);
        Base_ProgressStatus status;
        provider = structure.sections.Find(DWGRD_SectionNames::kHeader)->data.Provider(status);
    }
    const DWGRD_ByteSpan bytes = provider->GetData();
    ASSERT_EQ(bytes.Size(), 10u);
    EXPECT_EQ(bytes.begin[9], 0x10);
}
