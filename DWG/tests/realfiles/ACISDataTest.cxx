// The ACIS data of the real drawings: every solid, region and surface carries
// data that the ACIS reader parses whole, inline (R2000 to R2010) or from the
// data-storage section (R2013 and later) and is read to its last bit, and a
// drawing saved in every version holds the same bodies in each.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <Base_ProgressStatus.hxx>

#include "DWGBase_ClassName.hxx"
#include "DWGRD_FileView.hxx"
#include "DWGRM_ModelerGeometryDriver.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGRM_ReadACISFromBuffer.hxx"
#include "DWGRM_Version.hxx"
#include "DWGSchema_ModelerGeometry.hxx"
#include "DWGTest_BitWriter.hxx"
#include "LogCapture.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

const char* const kVersions[] = {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"};

std::shared_ptr<DWGBase_Model> Parse(const std::string& relative, dwgtest::LogCapture& log)
{
    Base_ProgressStatus status;
    log.records.clear();
    return DWGRM_Parser::ParseFile(status, Base_UTF16String(dwgtest::FullPath(relative)));
}

// What a body is made of, by the entity kinds a conversion walks.
std::string Topology(const ACISBase_ParsedData& d)
{
    std::string s;
    for (const char* kind : {"body", "lump", "shell", "face", "loop", "coedge", "edge", "vertex"}) {
        s += std::string(kind) + " " + std::to_string(d.Count(kind)) + ", ";
    }
    return s + "surfaces " + std::to_string(d.CountKind("surface")) + ", curves "
           + std::to_string(d.CountKind("curve"));
}

std::map<uint64_t, const DWGSchema_ModelerGeometry*> ModelerGeometry(const DWGBase_Model& model)
{
    std::map<uint64_t, const DWGSchema_ModelerGeometry*> out;
    for (const auto& o : model.objects) {
        if (const auto* g = dynamic_cast<const DWGSchema_ModelerGeometry*>(o.get())) {
            out[g->handle] = g;
        }
    }
    return out;
}

bool StartsLikeACIS(const ACISBase_ParsedData& d)
{
    const std::string head(d.bytes.begin(), d.bytes.begin() + std::min<std::size_t>(15, d.bytes.size()));
    return head == "ACIS BinaryFile" || head == "ASM BinaryFile4" || (!head.empty() && head[0] >= '1' && head[0] <= '9');
}

} // namespace

// Every solid, region and surface carries ACIS data that the reader parses
// whole, and is read to its last bit, AutoCAD's and other writers' alike.
TEST(RealFiles, EverySolidRegionAndSurfaceCarriesWholeACISData)
{
    DWGTEST_REQUIRE_DATA();
    std::size_t withGeometry = 0;
    std::size_t before2013 = 0;
    std::size_t since2013 = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        dwgtest::LogCapture log;
        const auto model = Parse(file.path, log);
        ASSERT_TRUE(model);
        const auto geometry = ModelerGeometry(*model);
        withGeometry += geometry.empty() ? 0 : 1;
        std::map<std::string, uint64_t> byClass;
        for (const auto& [handle, g] : geometry) {
            SCOPED_TRACE(handle);
            ++byClass[DWGBase_ClassName(typeid(*g))];
            ASSERT_FALSE(g->acisData.IsNull()) << DWGBase_ClassName(typeid(*g)) << " without ACIS data";
            const ACISBase_ParsedData& d = *g->acisData;
            EXPECT_GE(d.Count("body"), 1u);
            EXPECT_GE(d.Count("face"), 1u);
            // The data is the reader's own copy: the section it came from is gone.
            EXPECT_TRUE(StartsLikeACIS(d));
            EXPECT_EQ(d.format == ACISBase_ParsedData::Format::SAB, file.version != "AC1015");
        }
        for (const auto& [name, count] : byClass) {
            const auto it = model->report.consumption.find(name);
            ASSERT_NE(it, model->report.consumption.end()) << name;
            EXPECT_EQ(it->second.exact, count) << name << ": " << it->second.shortRead << " short, "
                                               << it->second.over << " over";
            (file.version < "AC1027" ? before2013 : since2013) += count;
        }
        for (const auto& r : log.records) {
            EXPECT_EQ(r.message.find("ACIS"), std::string::npos) << r.message;
        }
    }
    // The master samples (5), the surfaces (2), Cone and TS1 of libredwg/2000
    // and its coverage drawings (5).
    EXPECT_EQ(withGeometry, 14u);
    EXPECT_EQ(before2013, 23u);
    EXPECT_EQ(since2013, 14u);
}

// The SAB data of the surface samples, ACIS's of R2010 and ASM's of R2013,
// stored inline before other fields: the driver takes it whole, up to its end
// marker, and the ACIS reader parses it into the same records.
TEST(RealFiles, TheSurfaceSamplesSABIsExtractedWholeInline)
{
    DWGTEST_REQUIRE_DATA();
    const std::map<std::string, std::map<uint64_t, std::string>> drawings = {
        {"acadsharp/samples/surfaces/surfaces_2010.dwg",
         {{98, "5365 bytes, 24 records, End-of-ACIS-data"}, {99, "1746 bytes, 26 records, End-of-ACIS-data"}}},
        {"acadsharp/samples/surfaces/surfaces_2013.dwg",
         {{98, "5468 bytes, 24 records, End-of-ASM-data"}, {99, "1787 bytes, 26 records, End-of-ASM-data"}}},
    };
    auto describe = [](const ACISBase_ParsedData& d) {
        return std::to_string(d.ByteCount()) + " bytes, " + std::to_string(d.records.size()) + " records, "
               + d.terminator;
    };
    for (const auto& [path, expected] : drawings) {
        SCOPED_TRACE(path);
        dwgtest::LogCapture log;
        const auto model = Parse(path, log);
        ASSERT_TRUE(model);
        std::map<uint64_t, std::string> found;
        for (const auto& [handle, g] : ModelerGeometry(*model)) {
            SCOPED_TRACE(handle);
            ASSERT_FALSE(g->acisData.IsNull());
            const ACISBase_ParsedData& d = *g->acisData;
            found[handle] = describe(d);

            // The bytes off a byte boundary, and a BL after them.
            dwgtest::DWGTest_BitWriter w(DWGRM_Version::kR2013);
            w.WriteBit(false).WriteBytes(std::vector<uint8_t>(d.bytes.begin(), d.bytes.end())).WriteBitLong(0x5A5A);
            DWGRM_BitViewReader r = w.Reader();
            r.ReadBit();
            const DWGBase_Bytes sab = DWGRM_ModelerGeometryDriver::ReadSABData(r);
            EXPECT_EQ(r.ReadBitLong(), 0x5A5Au);
            EXPECT_FALSE(r.Overrun());
            const auto again = ReadACISFromBuffer({sab.data(), sab.data() + sab.size()}, handle);
            ASSERT_FALSE(again.IsNull());
            EXPECT_EQ(describe(*again), found[handle]);
        }
        EXPECT_EQ(found, expected);
    }
}

// The drawings saved in every version hold the same solids: the same handles
// and, in each body, the same faces, edges and vertices.
TEST(RealFiles, TheSameBodiesInEveryVersionOfADrawing)
{
    DWGTEST_REQUIRE_DATA();
    struct Drawing
    {
        std::string pattern; // with {} for the version
        std::vector<std::string> versions;
        std::size_t objects;
    };
    const std::vector<Drawing> drawings = {
        {"acadsharp/samples/sample_{}.dwg", {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"}, 3},
        {"libredwg/example_{}.dwg", {"2000", "2007", "2010", "2013", "2018"}, 3},
        {"acadsharp/samples/surfaces/surfaces_{}.dwg", {"2010", "2013"}, 2},
    };
    for (const Drawing& drawing : drawings) {
        std::map<uint64_t, std::string> first;
        for (const std::string& version : drawing.versions) {
            std::string path = drawing.pattern;
            path.replace(path.find("{}"), 2, version);
            SCOPED_TRACE(path);
            dwgtest::LogCapture log;
            const auto model = Parse(path, log);
            ASSERT_TRUE(model);
            std::map<uint64_t, std::string> bodies;
            for (const auto& [handle, g] : ModelerGeometry(*model)) {
                ASSERT_FALSE(g->acisData.IsNull()) << handle;
                bodies[handle] = DWGBase_ClassName(typeid(*g)) + ": " + Topology(*g->acisData);
            }
            EXPECT_EQ(bodies.size(), drawing.objects);
            if (first.empty()) {
                first = bodies;
            } else {
                EXPECT_EQ(bodies, first);
            }
        }
    }
}

TEST(RealFiles, MasterSampleSolidsAndRegion)
{
    DWGTEST_REQUIRE_DATA();
    for (const char* version : kVersions) {
        const std::string path = std::string("acadsharp/samples/sample_") + version + ".dwg";
        SCOPED_TRACE(path);
        dwgtest::LogCapture log;
        const auto model = Parse(path, log);
        ASSERT_TRUE(model);
        std::map<uint64_t, std::string> found;
        for (const auto& [handle, g] : ModelerGeometry(*model)) {
            found[handle] = DWGBase_ClassName(typeid(*g)) + " " + Topology(*g->acisData);
        }
        const std::map<uint64_t, std::string> expected = {
            {3429, "DWGSchema_3DSolid body 1, lump 1, shell 1, face 6, loop 6, coedge 24, edge 12, vertex 8, "
                   "surfaces 6, curves 12"},
            {3433, "DWGSchema_Region body 1, lump 1, shell 1, face 1, loop 1, coedge 7, edge 7, vertex 7, "
                   "surfaces 1, curves 7"},
            {3434, "DWGSchema_3DSolid body 1, lump 1, shell 1, face 7, loop 7, coedge 30, edge 15, vertex 10, "
                   "surfaces 7, curves 15"},
        };
        EXPECT_EQ(found, expected);
    }
}

// The data-storage section of the R2013 and R2018 samples: thumbnails of the
// layouts and blocks, and the three bodies.
TEST(RealFiles, DataStorageRecordsOfTheMasterSamples)
{
    DWGTEST_REQUIRE_DATA();
    for (const char* version : {"AC1027", "AC1032"}) {
        const std::string path = dwgtest::FullPath(std::string("acadsharp/samples/sample_") + version + ".dwg");
        SCOPED_TRACE(path);
        const DWGRD_FileView view = DWGRD_MapFile(Base_UTF16String(path));
        const DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, DWGRM_Parser::ReadVersionCode(view));
        Base_ProgressStatus status;
        dwgtest::LogCapture log;
        const auto records = DWGRM_Parser::ReadDataStorageSection(structure, status);
        EXPECT_TRUE(log.records.empty());
        std::map<uint64_t, std::string> kinds;
        for (const auto& r : records) {
            const DWGRD_ByteSpan b = r.data->GetData();
            const std::string head(b.begin, b.begin + std::min<std::size_t>(b.Size(), 15));
            kinds[r.handle] = head.compare(1, 3, "PNG") == 0 ? "PNG" : head;
        }
        const std::string sab = std::string(version) == "AC1027" ? "ACIS BinaryFile" : "ASM BinaryFile4";
        const std::map<uint64_t, std::string> expected = {{34, "PNG"},   {89, "PNG"},   {94, "PNG"},  {602, "PNG"},
                                                          {770, "PNG"},  {3429, sab},   {3433, sab},  {3434, sab}};
        EXPECT_EQ(kinds, expected);
    }
}
