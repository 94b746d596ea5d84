// The header-variables, measurement, classes and object-map readers over
// every drawing of the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "DWGRD_FileView.hxx"
#include "DWGRD_SectionNames.hxx"
#include "DWGRM_ClassesSectionReader.hxx"
#include "DWGRM_HeaderSectionReader.hxx"
#include "DWGRM_ObjectMapReader.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGRM_Version.hxx"
#include "DWGTest_ObjectImage.hxx"
#include "DWGTest_Sections.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::DWGTest_ObjectImage;
using dwgtest::DWGTest_Sections;

namespace {

// In the DWG format, a block header has this fixed type code, below the range of the numbers given
// to classes.
constexpr uint16_t theBlockHeaderType = 49;

// Written by other programs, with known differences from what AutoCAD writes.
const std::map<std::string, std::string> theKnownDifferences = {
    {"libredwg/2000/PolyLine2D.dwg", "its writer stores one byte (0xA0) after the last header variable"},
};


// The handle of "*Model_Space" in the block table of a tree file.
uint64_t TreeModelSpaceHandle(const std::string& treePath)
{
    // A tree file that cannot be opened leaves the string empty, so the search below fails and the
    // result is 0, the same as for a tree without the block.
    std::ifstream in(treePath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    // The match is on exact text, including the single space after the colon; a tree file laid out
    // differently gives 0.
    const std::size_t name = json.find("\"Name\": \"*Model_Space\"");
    if (name == std::string::npos) {
        return 0;
    }
    // Takes the first handle that follows the name, so it relies on the block's own "Handle" being
    // written after its "Name".
    const std::size_t handle = json.find("\"Handle\":", name);
    // The 9 skips the key itself: eight characters for the quoted word and one for the colon.
    // strtoull then passes over blanks and stops at the first non-digit, so "\"Handle\": 31,"
    // gives 31.
    return handle == std::string::npos ? 0 : std::strtoull(json.c_str() + handle + 9, nullptr, 10);
}

// "objects N" of the manifest's notes, or -1.
long long NotedObjectCount(const std::string& notes)
{
    std::smatch m;
    static const std::regex theCount("objects ([0-9]+)");
    // Notes reading "objects 812" give 812. The -1 keeps "no count noted" apart from a noted count
    // of 0, and the caller skips its comparison on it.
    return std::regex_search(notes, m, theCount) ? std::atoll(m[1].str().c_str()) : -1;
}

// One opened drawing: the mapped bytes and what was read from them. Members are destroyed in
// reverse order, so the structure goes before the view it was read from.
struct FileSections
{
    DWGRD_FileView view;
    DWGRD_FileStructure structure;
    int32_t version = 0;
    int32_t maintenance = -1;

    // The reference points into this object's structure, so it must not outlive the FileSections.
    // A missing section throws, which fails the running test with the section's name and leaves
    // the remaining files of its loop unvisited.
    DWGRD_Section& Section(const char* name)
    {
        DWGRD_Section* section = structure.sections.Find(name);
        if (!section) {
            throw std::runtime_error(std::string("no section ") + name);
        }
        return *section;
    }
};

// Maps the file and reads the version first, because the file structure is read according to it.
// Only the path of the corpus entry is used.
FileSections Open(const dwgtest::CorpusFile& file)
{
    FileSections s;
    s.view = DWGRD_MapFile(Base_UTF16String(dwgtest::FullPath(file.path)));
    s.version = DWGRM_Parser::ReadVersionCode(s.view);
    s.maintenance = DWGRM_Parser::ReadMaintenanceValue(s.view);
    s.structure = DWGRD_ReadFileStructure(s.view, s.version);
    return s;
}

} // namespace

// The header variables of every file, and the streams used up to the last
// bit of the stored data.
TEST(RealFiles, HeaderVariablesOfEveryFile)
{
    DWGTEST_REQUIRE_DATA();
    const auto files = dwgtest::SupportedFiles();
    // Without a lower bound, an empty or shortened corpus would let the loop below pass while
    // checking little or nothing.
    ASSERT_GE(files.size(), 120u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.path);
        FileSections s = Open(file);
        Base_ProgressStatus status;
        const DWGRD_ByteSpan bytes = s.Section(DWGRD_SectionNames::kHeader).data.Bytes(status);
        // The steps from bytes to variables are taken one by one here, because the streams are
        // needed afterwards to see how much data was left unread.
        const DWGRM_BitViewReader view = DWGRM_HeaderSectionReader::DataView(bytes, s.version, s.maintenance);
        DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitHeaderStreams(view, s.version);
        const DWGRM_HeaderVariables vars = DWGRM_HeaderSectionReader::ReadVariables(streams, s.version);
        EXPECT_FALSE(streams.Overrun());

        // Nothing but padding after the last variable.
        DWGRM_BitViewReader rest(streams.Data());
        // Must be taken before any read from the rest, since both branches below judge the amount
        // left.
        const uint64_t left = rest.BitsRemaining();
        if (!theKnownDifferences.count(file.path)) {
            EXPECT_LT(left, 8u);
            // The check above does not stop the test on failure, so the remainder may still be
            // long here. The count is capped for that case: 200 bits left ask for 57, while 3 left
            // ask for 3.
            EXPECT_EQ(rest.ReadBits(static_cast<unsigned>(std::min<uint64_t>(left, 57))), 0u);
        } else {
            // A listed file must show exactly its known difference, so a change in how its
            // variables are read fails here too.
            EXPECT_EQ(left, 8u);
            EXPECT_EQ(rest.ReadRawChar(), 0xA0);
        }

        // The same through the section reader.
        const DWGRM_HeaderVariables read =
            DWGRM_HeaderSectionReader::Read(s.Section(DWGRD_SectionNames::kHeader), s.version, s.maintenance);
        EXPECT_EQ(read.modelSpaceBlockRecord, vars.modelSpaceBlockRecord);
        EXPECT_EQ(read.insertionUnits, vars.insertionUnits);
        // Variables missing from this version must keep their zero or empty values rather than
        // pick up bits of neighbouring data.
        if (DWGRM_Version::Is(s.version, DWGRM_Version::kR2000)) {
            // R2000 files have none of the later variables.
            EXPECT_EQ(read.shadowMode, 0);
            EXPECT_EQ(read.dragVisualStyle, 0u);
            EXPECT_TRUE(read.projectName.empty());
        }
        EXPECT_NE(read.namedObjectsDictionary, 0u);
    }
}

TEST(RealFiles, ModelSpaceAndUnitsOfTheSampleDrawings)
{
    DWGTEST_REQUIRE_DATA();
    struct Expected
    {
        const char* path;
        const char* tree; // where AutoCAD listed the block table, or null
        // In AutoCAD's numbering 1 is inches and 4 is millimetres.
        uint16_t insertionUnits;
        // 0 is imperial, 1 is metric.
        uint16_t measurement;
    };
    const Expected expected[] = {
        {"acadsharp/samples/sample_AC1015.dwg", "acadsharp/samples/sample_AC1015_tree.json", 1, 0},
        {"acadsharp/samples/sample_AC1021.dwg", "acadsharp/samples/sample_AC1021_tree.json", 1, 0},
        {"acadsharp/samples/sample_AC1024.dwg", "acadsharp/samples/sample_AC1024_tree.json", 1, 0},
        {"acadsharp/samples/sample_AC1027.dwg", "acadsharp/samples/sample_AC1027_tree.json", 1, 0},
        {"acadsharp/samples/sample_AC1032.dwg", "acadsharp/samples/sample_AC1032_tree.json", 1, 0},
        {"libredwg/example_2000.dwg", nullptr, 4, 1},
        {"libredwg/example_2007.dwg", nullptr, 4, 1},
        {"libredwg/example_2010.dwg", nullptr, 4, 1},
        {"libredwg/example_2013.dwg", nullptr, 4, 1},
        {"libredwg/example_2018.dwg", nullptr, 4, 1},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        dwgtest::CorpusFile file{e.path, "", 0, 0, {}};
        FileSections s = Open(file);
        const DWGRM_HeaderVariables vars =
            DWGRM_HeaderSectionReader::Read(s.Section(DWGRD_SectionNames::kHeader), s.version, s.maintenance);
        // Drawings without a tree file fall back on 31. The next check therefore says something
        // only about those with one, where an unreadable tree shows up as 0.
        const uint64_t treeHandle = e.tree ? TreeModelSpaceHandle(dwgtest::FullPath(e.tree)) : 31;
        EXPECT_EQ(treeHandle, 31u);
        EXPECT_EQ(vars.modelSpaceBlockRecord, treeHandle);
        EXPECT_EQ(vars.insertionUnits, e.insertionUnits);
        // The measurement is read from the file structure, not from the header variables.
        EXPECT_EQ(DWGRM_Parser::ReadValueAfterShortArray(s.structure), e.measurement);
    }
}

// Every file: the classes carry standard names, the object map counts what
// the manifest lists, every offset starts a whole object, and the model-space
// handle names a block header.
TEST(RealFiles, ClassesAndObjectMapOfEveryFile)
{
    DWGTEST_REQUIRE_DATA();
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        FileSections s = Open(file);
        const auto classes =
            DWGRM_ClassesSectionReader::Read(s.Section(DWGRD_SectionNames::kClasses), s.version, s.maintenance);
        // Has to stop the test, as the smallest number is dereferenced below.
        ASSERT_FALSE(classes.empty());
        std::set<std::string> names;
        std::set<uint16_t> numbers;
        for (const auto& c : classes) {
            names.insert(c.className.c_str());
            numbers.insert(c.classNumber);
            EXPECT_GE(c.classNumber, 500);
            EXPECT_TRUE(c.itemClassId == DWGRM_ClassRecord::kEntityClass
                        || c.itemClassId == DWGRM_ClassRecord::kObjectClass)
                << c.className.c_str();
            EXPECT_FALSE(c.dxfName.empty());
        }
        // The set drops duplicates, so equal sizes mean that no class number occurs twice. Being
        // ordered, its first element is the smallest number, which must be 500.
        EXPECT_EQ(numbers.size(), classes.size());
        EXPECT_EQ(*numbers.begin(), 500);
        // Files that another program re-saved store layouts under their fixed
        // type, without the class records AutoCAD writes.
        const bool resavedElsewhere = file.notes.find("neither AutoCAD") != std::string::npos;
        if (classes.size() > 10 && !resavedElsewhere) {
            EXPECT_TRUE(names.count("AcDbDictionaryWithDefault"));
            EXPECT_TRUE(names.count("AcDbLayout"));
            EXPECT_TRUE(names.count("AcDbPlaceHolder"));
        }
        // Tests for a prefix: the path must start with this text, as it does for sample_AC1015 and
        // sample_AC1032 alike.
        if (file.path.find("acadsharp/samples/sample_AC10") == 0) {
            for (const char* n : {"AcDbSubDMesh", "AcDbSortentsTable", "AcDbWipeout", "AcDbMLeader", "AcDbTable"}) {
                EXPECT_TRUE(names.count(n)) << n;
            }
        }

        const auto offsets = DWGRM_ObjectMapReader::Read(s.Section(DWGRD_SectionNames::kHandles), s.version);
        const long long noted = NotedObjectCount(file.notes);
        if (noted >= 0) {
            EXPECT_EQ(static_cast<long long>(offsets.size()), noted);
        }
        EXPECT_GT(offsets.size(), 50u);

        const DWGRM_HeaderVariables vars =
            DWGRM_HeaderSectionReader::Read(s.Section(DWGRD_SectionNames::kHeader), s.version, s.maintenance);
        std::set<uint64_t> handles;
        // Stays 0 if no object carries the model-space handle, so the last check catches a missing
        // object as well as one of the wrong type.
        uint16_t modelSpaceType = 0;
        Base_ProgressStatus status;
        for (uint32_t offset : offsets) {
            const DWGRD_ByteSpan objects = s.Section(DWGRD_SectionNames::kObjects).data.Bytes(status);
            const auto prefix = DWGTest_ObjectImage::ReadPrefix(objects.begin, objects.end, offset, s.version);
            // Stops at the first incomplete object, because the checks below use the prefix's
            // fields.
            ASSERT_TRUE(prefix.complete) << "object at " << offset;
            // The size is in bytes and the handle stream in bits: an object of 40 bytes can hold
            // at most 320 bits of handles.
            EXPECT_LE(prefix.handleStreamBits, prefix.size * 8);
            handles.insert(prefix.handle);
            if (prefix.handle == vars.modelSpaceBlockRecord) {
                modelSpaceType = prefix.type;
            }
        }
        // Two offsets leading to the same handle would leave the set smaller than the list.
        EXPECT_EQ(handles.size(), offsets.size()) << "one object per handle";
        EXPECT_EQ(modelSpaceType, theBlockHeaderType);
    }
}
