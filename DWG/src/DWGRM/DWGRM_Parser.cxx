#include "DWGRM_Parser.hxx"

#include <chrono>

#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_Memory.hxx>

#include "DWGBase_Exception.hxx"
#include "DWGRD_DataStorageReader.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRD_SectionNames.hxx"
#include "DWGRM_BuildModel.hxx"
#include "DWGRM_ClassesSectionReader.hxx"
#include "DWGRM_HeaderSectionReader.hxx"
#include "DWGRM_ObjectMapReader.hxx"
#include "DWGRM_ObjectsReader.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

namespace {

// Seconds since the last lap (or the start).
class Stopwatch
{
public:
    double Lap()
    {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - myLast).count();
        myLast = now;
        return seconds;
    }

private:
    std::chrono::steady_clock::time_point myLast = std::chrono::steady_clock::now();
};

// Every version the format has known, in order; the supported ranges are the
// runs of supported codes within it.
const int32_t theKnownVersions[] = {1001, 1002, 1003, 1004, 1006, 1009, 1012, 1014, 1015, 1018, 1021, 1024, 1027, 1032};

bool IsBlank(uint8_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

void DWGRM_Parser::ParseJob::operator()()
{
    try {
        result = ParseFile(status, fileName);
    } catch (const DWGBase_Exception& e) {
        result.reset();
        Base_Logger& logger = Base_Logger::GlobalInstance();
        if (logger.CanAccept(Base_Logger::Error)) {
            const std::string message = std::string("DWG file could not be read: ") + e.What().ToUTF8().Std()
                                        + " (file: " + fileName.ToUTF8().Std() + ")";
            logger.ForcedLog(Base_Logger::Error, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
        }
    }
}

std::shared_ptr<DWGBase_Model> DWGRM_Parser::ParseFile(Base_ProgressStatus& status, const Base_UTF16String& fileName)
{
    const DWGRD_FileView view = DWGRD_MapFile(fileName);
    return ParseView(status, view);
}

std::shared_ptr<DWGBase_Model> DWGRM_Parser::ParseView(Base_ProgressStatus& status, const DWGRD_FileView& view)
{
    const int32_t version = ReadVersionCode(view);
    if (!DWGRM_Version::IsSupported(version)) {
        throw BaseError_UnsupportedVersion(Base_UTF16String(VersionName(version)),
                                           SupportedVersionRanges(SupportedVersionCodes()));
    }
    const int32_t maintenance = ReadMaintenanceValue(view);

    DWGBase_ReadReport report;
    report.versionString.assign(reinterpret_cast<const char*>(view.begin), 6);
    report.versionCode = version;
    report.maintenance = maintenance;

    Stopwatch clock;
    // The container: sections by name, each decoded on first use. It lives
    // for the rest of the parse.
    DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, version);
    for (const auto& section : structure.sections.Sections()) {
        report.sections.push_back({section->name, section->data.totalSize, section->data.pageCount});
    }
    report.timing.structure = clock.Lap();

    const DWGRM_HeaderVariables header = ReadHeaderSection(structure, version, maintenance);
    const uint16_t measurement = ReadValueAfterShortArray(structure);
    report.header = DWGBase_ReadReport::HeaderSummary{header.modelSpaceBlockRecord, header.insertionUnits,
                                                      measurement};
    report.timing.smallSections = clock.Lap();

    DWGRM_HandleMap objects = ReadObjectsSection(structure, version, maintenance, status, header, view.Size(), &report);
    clock.Lap();
    DWGBase_Vector<DWGRD_DataStorageRecord> dataStorage = ReadDataStorageSection(structure, status);
    report.timing.dataStorage = clock.Lap();

    std::shared_ptr<DWGBase_Model> model = DWGRM_BuildModel(header, objects, dataStorage, measurement);
    report.timing.model = clock.Lap();
    model->codePage = ReadCodePage(view);
    model->fileSize = view.Size();
    model->report = std::move(report);
    // The records point into the section's bytes, which go with the file
    // structure; what the objects keep of them is their own copy.
    dataStorage.clear();
    return model;
}

DWGRM_HeaderVariables DWGRM_Parser::ReadHeaderSection(const DWGRD_FileStructure& structure, int32_t version,
                                                      int32_t maintenance)
{
    DWGRD_Section* section = structure.sections.Find(DWGRD_SectionNames::kHeader);
    return section ? DWGRM_HeaderSectionReader::Read(*section, version, maintenance) : DWGRM_HeaderVariables();
}

DWGBase_Vector<uint32_t> DWGRM_Parser::ReadObjectMapSection(const DWGRD_FileStructure& structure, int32_t version)
{
    DWGRD_Section* section = structure.sections.Find(DWGRD_SectionNames::kHandles);
    return section ? DWGRM_ObjectMapReader::Read(*section, version) : DWGBase_Vector<uint32_t>();
}

DWGBase_Vector<DWGRM_ClassRecord> DWGRM_Parser::ReadClassesSection(const DWGRD_FileStructure& structure,
                                                                  int32_t version, int32_t maintenance)
{
    DWGRD_Section* section = structure.sections.Find(DWGRD_SectionNames::kClasses);
    return section ? DWGRM_ClassesSectionReader::Read(*section, version, maintenance)
                   : DWGBase_Vector<DWGRM_ClassRecord>();
}

DWGRM_HandleMap DWGRM_Parser::ReadObjectsSection(const DWGRD_FileStructure& structure, int32_t version,
                                                 int32_t maintenance, Base_ProgressStatus& status,
                                                 const DWGRM_HeaderVariables& header, uint64_t fileSize,
                                                 DWGBase_ReadReport* report)
{
    Stopwatch clock;
    const DWGBase_Vector<uint32_t> offsets = ReadObjectMapSection(structure, version);
    const DWGBase_Vector<DWGRM_ClassRecord> classes = ReadClassesSection(structure, version, maintenance);
    if (report) {
        report->objectMapCount = offsets.size();
        std::vector<DWGBase_ReadReport::ClassSummary> summary;
        for (const auto& c : classes) {
            summary.push_back({c.classNumber, std::string(c.className.begin(), c.className.end()), c.itemClassId});
        }
        report->classes = std::move(summary);
    }
    DWGRD_Section* section = structure.sections.Find(DWGRD_SectionNames::kObjects);
    if (!section) {
        return DWGRM_HandleMap();
    }
    Base_ProgressScope scope(status, 30.0);
    Base_ProgressStatus objectsStatus = status;
    const double small = clock.Lap();
    section->data.Bytes(objectsStatus); // decoded here, so that the two costs are told apart
    const double decode = clock.Lap();
    const DWGRM_R15CleanerEntityContainers::Spaces spaces{header.modelSpaceBlockRecord, header.paperSpaceBlockRecord};
    DWGRM_HandleMap objects =
        DWGRM_ObjectsReader::ReadObjects(objectsStatus, *section, offsets, classes, version, spaces, report, fileSize);
    if (report) {
        report->timing.smallSections += small;
        report->timing.objectsSection = decode;
        report->timing.objectLoop = clock.Lap();
    }
    return objects;
}

DWGBase_Vector<DWGRD_DataStorageRecord> DWGRM_Parser::ReadDataStorageSection(const DWGRD_FileStructure& structure,
                                                                             Base_ProgressStatus& status)
{
    DWGRD_Section* section = structure.sections.Find(DWGRD_SectionNames::kDataStorage);
    if (!section) {
        return {};
    }
    Base_ProgressScope scope(status, 70.0);
    Base_ProgressStatus dataStorageStatus = status;
    return DWGRD_DataStorageReader::Read(dataStorageStatus, *section);
}

int32_t DWGRM_Parser::ReadVersionCode(const DWGRD_FileView& view)
{
    const std::size_t size = view.Size();
    std::size_t i = 2;
    const std::size_t end = size < 6 ? size : 6;
    while (i < end && IsBlank(view.begin[i])) {
        ++i;
    }
    bool negative = false;
    if (i < end && (view.begin[i] == '+' || view.begin[i] == '-')) {
        negative = view.begin[i] == '-';
        ++i;
    }
    int32_t value = 0;
    while (i < end && view.begin[i] >= '0' && view.begin[i] <= '9') {
        value = value * 10 + (view.begin[i] - '0');
        ++i;
    }
    return negative ? -value : value;
}

int32_t DWGRM_Parser::ReadMaintenanceValue(const DWGRD_FileView& view)
{
    return view.Size() >= 12 ? view.begin[11] : -1;
}

uint16_t DWGRM_Parser::ReadCodePage(const DWGRD_FileView& view)
{
    constexpr std::size_t kCodePage = 0x13;
    return view.Size() >= kCodePage + 2 ? static_cast<uint16_t>(view.begin[kCodePage] | view.begin[kCodePage + 1] << 8)
                                        : 0;
}

std::string DWGRM_Parser::VersionName(int32_t code)
{
    switch (code) {
    case 1001: return "DWG R2.22";
    case 1002: return "DWG R2.50";
    case 1003: return "DWG R2.60";
    case 1004: return "DWG R9";
    case 1006: return "DWG R10";
    case 1009: return "DWG R11/12";
    case 1012: return "DWG R13";
    case 1014: return "DWG R14";
    case 1015: return "DWG 2000";
    case 1018: return "DWG 2004";
    case 1021: return "DWG 2007";
    case 1024: return "DWG 2010";
    case 1027: return "DWG 2013";
    case 1032: return "DWG 2018";
    default: break;
    }
    const int64_t magnitude = code < 0 ? -static_cast<int64_t>(code) : code;
    return std::to_string(magnitude);
}

BaseError_UnsupportedVersion::VersionRanges DWGRM_Parser::SupportedVersionRanges(const std::vector<int32_t>& supported)
{
    auto isSupported = [&](int32_t code) {
        for (int32_t s : supported) {
            if (s == code) {
                return true;
            }
        }
        return false;
    };
    BaseError_UnsupportedVersion::VersionRanges ranges;
    int32_t runStart = 0;
    int32_t runEnd = 0;
    for (int32_t code : theKnownVersions) {
        if (isSupported(code)) {
            if (runStart == 0) {
                runStart = code;
            }
            runEnd = code;
        } else if (runStart != 0) {
            ranges.emplace_back(Base_UTF16String(VersionName(runStart)), Base_UTF16String(VersionName(runEnd)));
            runStart = 0;
        }
    }
    if (runStart != 0) {
        ranges.emplace_back(Base_UTF16String(VersionName(runStart)), Base_UTF16String(VersionName(runEnd)));
    }
    return ranges;
}

const std::vector<int32_t>& DWGRM_Parser::SupportedVersionCodes()
{
    static const std::vector<int32_t> theCodes = {DWGRM_Version::kR2000, DWGRM_Version::kR2007, DWGRM_Version::kR2010,
                                                  DWGRM_Version::kR2013, DWGRM_Version::kR2018};
    return theCodes;
}

uint16_t DWGRM_Parser::ReadValueAfterShortArray(const DWGRD_FileStructure& structure)
{
    DWGRD_Section* section = structure.sections.Find(DWGRD_SectionNames::kTemplate);
    if (!section || (!section->data.IsLoaded() && (!section->data.lazy || section->data.lazy->pages.empty()))) {
        return 0;
    }
    Base_ProgressStatus freshStatus;
    const DWGRD_ByteSpan bytes = section->data.Bytes(freshStatus);
    auto u16At = [&](std::size_t offset) {
        return static_cast<uint16_t>(bytes.begin[offset] | bytes.begin[offset + 1] << 8);
    };
    if (bytes.Size() < 2) {
        return 0;
    }
    const int16_t count = static_cast<int16_t>(u16At(0));
    const std::size_t at = 2 + (count > 0 ? 2 * std::size_t(count) : 0);
    if (bytes.Size() < at + 2) {
        return 0;
    }
    return u16At(at);
}

} // namespace morva::internal
