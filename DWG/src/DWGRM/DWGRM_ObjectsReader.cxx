#include "DWGRM_ObjectsReader.hxx"

#include <optional>

#include <Base_Logger.hxx>

#include "DWGBase_ClassName.hxx"
#include "DWGRM_DriverRegistry.hxx"
#include "DWGRM_FixedTypeName.hxx"
#include "DWGRM_ProxyEntityDriver.hxx"
#include "DWGRM_R15CleanerEntityContainers.hxx"
#include "DWGRM_Version.hxx"
#include "DWGSchema_ProxyEntity.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

namespace {

// Damaged objects are logged, but not without end: a badly damaged file
// would otherwise flood the log.
constexpr std::size_t kLoggedIssues = 20;

void NoteIssue(DWGBase_ReadReport* report, DWGBase_ReadReport::ObjectIssue issue)
{
    if (!report) {
        return;
    }
    ++report->objectIssueCount;
    if (report->objectIssues.size() >= DWGBase_ReadReport::kKeptObjectIssues) {
        return;
    }
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (report->objectIssues.size() < kLoggedIssues && logger.CanAccept(Base_Logger::Warning)) {
        const std::string message = "DWG object " + std::to_string(issue.handle) + " (type "
                                    + std::to_string(issue.type) + (issue.className.empty() ? "" : ", ")
                                    + issue.className + ", bit " + std::to_string(issue.bitOffset) + "): " + issue.what;
        logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
    }
    report->objectIssues.push_back(std::move(issue));
}

std::string TypeName(uint16_t type, const DWGRM_ObjectsReader::ClassTypeNames& names)
{
    const auto it = names.find(type);
    if (it != names.end()) {
        return it->second;
    }
    const std::string_view fixed = DWGRM_FixedTypeName(type);
    return fixed.empty() ? "type " + std::to_string(type) : std::string(fixed);
}

// Modular short: 16-bit little-endian words, 15 bits each, low first; a word
// with its top bit set is followed by another; at most three words.
bool ReadModularShort(const uint8_t* data, std::size_t size, std::size_t& pos, uint32_t& value)
{
    uint64_t result = 0;
    for (unsigned word = 0; word < 3; ++word) {
        if (size - pos < 2) {
            return false;
        }
        const uint16_t w = static_cast<uint16_t>(data[pos] | data[pos + 1] << 8);
        pos += 2;
        result |= static_cast<uint64_t>(w & 0x7FFF) << (15 * word);
        if (!(w & 0x8000)) {
            break;
        }
    }
    value = static_cast<uint32_t>(result);
    return true;
}

// Unsigned modular char read byte-wise: 7 bits each, low first, at most five
// bytes, kept to 32 bits.
bool ReadModularCharBytes(const uint8_t* data, std::size_t size, std::size_t& pos, uint32_t& value)
{
    uint64_t result = 0;
    for (unsigned i = 0; i < 5; ++i) {
        if (pos >= size) {
            return false;
        }
        const uint8_t b = data[pos++];
        result |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) {
            break;
        }
    }
    value = static_cast<uint32_t>(result);
    return true;
}

} // namespace

DWGRM_ObjectsReader::ClassDriverMap DWGRM_ObjectsReader::BuildClassDriverMap(
    const DWGBase_Vector<DWGRM_ClassRecord>& classes)
{
    ClassDriverMap map;
    const DWGRM_CustomClassDriverRegistry& registry = DWGRM_CustomClassDriverRegistry::Instance();
    for (const auto& record : classes) {
        const DWGRM_BaseDriver* driver =
            registry.Find(std::string(record.className.begin(), record.className.end()));
        if (!driver && record.itemClassId == DWGRM_ClassRecord::kEntityClass) {
            // Entities of a class that no driver reads keep their graphics.
            if (!map.proxyDriver) {
                map.proxyDriver = std::make_unique<DWGRM_ProxyEntityDriver>();
            }
            driver = map.proxyDriver.get();
        }
        if (driver) {
            map.drivers.emplace(record.classNumber, driver);
        }
    }
    return map;
}

DWGRM_ObjectsReader::ProxyClassNames DWGRM_ObjectsReader::BuildProxyClassNames(
    const DWGBase_Vector<DWGRM_ClassRecord>& classes)
{
    ProxyClassNames names;
    for (const auto& record : classes) {
        if (record.itemClassId == DWGRM_ClassRecord::kEntityClass) {
            names.emplace(record.classNumber, record.className);
        }
    }
    return names;
}

DWGRM_ObjectsReader::ClassTypeNames DWGRM_ObjectsReader::BuildClassTypeNames(
    const DWGBase_Vector<DWGRM_ClassRecord>& classes)
{
    ClassTypeNames names;
    names.reserve(classes.size());
    for (const auto& record : classes) {
        names.emplace(record.classNumber, std::string(record.dxfName.begin(), record.dxfName.end()));
    }
    return names;
}

DWGBase_Vector<DWGRM_ObjectsReader::Stub> DWGRM_ObjectsReader::IndexObjects(
    DWGRD_ByteSpan section, const DWGBase_Vector<uint32_t>& offsets, const ClassDriverMap& classDrivers,
    const ProxyClassNames& proxyNames, const ClassTypeNames& typeNames, DWGRM_HandleMap& objects,
    int32_t version, DWGBase_ReadReport* report)
{
    DWGBase_Vector<Stub> stubs;
    stubs.reserve(offsets.size());
    objects.reserve(offsets.size());
    const DWGRM_DriverRegistry& registry = DWGRM_DriverRegistry::Instance();
    const uint8_t* data = section.begin;
    const std::size_t size = section.Size();
    uint64_t previous = UINT64_MAX;

    for (const uint32_t offset : offsets) {
        if (offset == previous) {
            continue; // the map names the object before again
        }
        previous = offset;
        if (offset >= size) {
            NoteIssue(report, {0, 0, "", uint64_t(offset) * 8, "object offset lies outside the objects section"});
            continue;
        }
        std::size_t pos = offset;
        uint32_t objectSize = 0;
        uint32_t handleBits = 0;
        if (!ReadModularShort(data, size, pos, objectSize)
            || (Since(version, kR2010) && !ReadModularCharBytes(data, size, pos, handleBits))) {
            NoteIssue(report, {0, 0, "", uint64_t(offset) * 8, "object size runs past the objects section"});
            break;
        }
        if (objectSize > size - pos) {
            NoteIssue(report, {0, 0, "", uint64_t(offset) * 8,
                               "object size " + std::to_string(objectSize) + " exceeds the "
                                   + std::to_string(size - pos) + " bytes left in the objects section"});
            break;
        }
        const uint64_t objectBits = uint64_t(objectSize) * 8;
        DWGRM_BitViewReader view(data, data + size, uint64_t(pos) * 8, objectBits, version);
        uint16_t type;
        if (Before(version, kR2010)) {
            type = view.ReadBitShort(); // BS type
        } else {
            switch (view.ReadBits(2)) { // BB type form
            case 0: type = view.ReadRawChar(); break;
            case 1: type = static_cast<uint16_t>(view.ReadRawChar() + 0x1F0); break;
            default: type = view.ReadRawShort(); break;
            }
        }
        if (Before(version, kR2010)) {
            const uint32_t dataBits = view.ReadRawLong(); // RL size of the data part in bits
            handleBits = dataBits <= objectBits ? static_cast<uint32_t>(objectBits - dataBits) : 0;
        }
        const uint64_t handle = view.ReadHandle(); // H the object's handle
        if (view.Overrun()) {
            NoteIssue(report, {handle, type, "", uint64_t(pos) * 8, "object prefix runs past the object"});
            continue;
        }
        if (!objects.CanInsert(handle)) {
            // The first object of a handle stands; the later one is not read.
            NoteIssue(report, {handle, type, "", uint64_t(pos) * 8, "a second object with the same handle"});
            continue;
        }
        if (handleBits > view.BitsRemaining()) {
            NoteIssue(report, {handle, type, "", uint64_t(pos) * 8,
                               "handle stream of " + std::to_string(handleBits) + " bits exceeds the object"});
            handleBits = static_cast<uint32_t>(view.BitsRemaining());
        }

        const DWGRM_BaseDriver* driver = registry.Find(type);
        if (!driver) {
            const auto it = classDrivers.drivers.find(type);
            driver = it == classDrivers.drivers.end() ? nullptr : it->second;
        }
        if (!driver) {
            if (report) {
                ++report->skippedTypes[TypeName(type, typeNames)];
            }
            continue;
        }
        Base_Handle<DWGSchema_Object> created;
        driver->Create(created);
        if (!created) {
            continue;
        }
        DWGSchema_Object* object = created.get();
        object->handle = handle;
        if (driver == classDrivers.proxyDriver.get()) {
            // Only the proxy-entity driver makes proxy entities.
            const auto name = proxyNames.find(type);
            if (name != proxyNames.end()) {
                static_cast<DWGSchema_ProxyEntity*>(object)->className = name->second;
            }
        }
        objects.Insert(handle, std::move(created));
        stubs.push_back({driver, object, view.Position(), view.Limit(), handleBits, type});
    }
    return stubs;
}

void DWGRM_ObjectsReader::ReadStubs(DWGRD_ByteSpan section, const DWGBase_Vector<Stub>& stubs,
                                    const DWGRM_HandleMap& objects, int32_t version, DWGBase_ReadReport* report,
                                    DWGBase_Vector<DWGRM_OwnedRange>* ownedRanges, DWGRM_ItemBudget* items)
{
    struct Counts
    {
        std::string className; //!< named once, for every object of the driver
        uint64_t exact = 0;
        uint64_t shortRead = 0;
        uint64_t over = 0;
    };
    // By driver: each driver makes objects of one class.
    std::unordered_map<const DWGRM_BaseDriver*, Counts> counts;
    for (const Stub& stub : stubs) {
        const uint64_t handle = stub.object->handle;
        DWGRM_BitViewReader view(section.begin, section.end, stub.start, stub.limit - stub.start, version);
        view.SetItemBudget(items);
        DWGRM_ReadOutcome outcome;
        const DWGRM_ObjectReadInfo info{handle, objects, stub.handleStreamBits, version, &outcome, ownedRanges};
        stub.driver->Read(view, *stub.object, info);
        if (!report || !outcome.recorded) {
            continue;
        }
        Counts& c = counts[stub.driver];
        if (c.className.empty()) {
            c.className = DWGBase_ClassName(typeid(*stub.object));
        }
        const bool dataExact = outcome.dataEnd - outcome.dataStop < 8;
        const bool handlesExact = outcome.handleEnd - outcome.handleStop < 8;
        if (outcome.overrun) {
            ++c.over;
            NoteIssue(report, {handle, stub.type, c.className, stub.start, "read past the end of the object's data"});
        } else if (dataExact && handlesExact) {
            ++c.exact;
        } else {
            ++c.shortRead;
        }
    }
    if (report) {
        for (const auto& entry : counts) {
            const Counts& c = entry.second;
            auto& total = report->consumption[c.className];
            total.exact += c.exact;
            total.shortRead += c.shortRead;
            total.over += c.over;
        }
    }
}

DWGRM_HandleMap DWGRM_ObjectsReader::ReadObjects(Base_ProgressStatus& status, DWGRD_Section& section,
                                                 const DWGBase_Vector<uint32_t>& offsets,
                                                 const DWGBase_Vector<DWGRM_ClassRecord>& classes, int32_t version,
                                                 const DWGRM_R15CleanerEntityContainers::Spaces& spaces,
                                                 DWGBase_ReadReport* report, uint64_t fileSize)
{
    DWGRM_HandleMap objects;
    const DWGRD_ByteSpan bytes = section.data.Bytes(status);
    if (status.WasCanceled()) {
        return objects;
    }
    const ClassDriverMap classDrivers = BuildClassDriverMap(classes);
    const ProxyClassNames proxyNames = BuildProxyClassNames(classes);
    const ClassTypeNames typeNames = BuildClassTypeNames(classes);
    const DWGBase_Vector<Stub> stubs =
        IndexObjects(bytes, offsets, classDrivers, proxyNames, typeNames, objects, version, report);
    DWGBase_Vector<DWGRM_OwnedRange> ownedRanges;
    std::optional<DWGRM_ItemBudget> items;
    if (fileSize > 0) {
        items.emplace(fileSize);
    }
    ReadStubs(bytes, stubs, objects, version, report, &ownedRanges, items ? &*items : nullptr);
    if (items && items->Spent()) {
        Base_Logger& logger = Base_Logger::GlobalInstance();
        if (logger.CanAccept(Base_Logger::Warning)) {
            const std::string message = "DWG objects state more items (points, values, references) than a file of "
                                        + std::to_string(fileSize)
                                        + " bytes can make; the objects read after the budget was spent lost them";
            logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
        }
    }
    if (Is(version, kR2000)) {
        DWGRM_R15CleanerEntityContainers::Run(objects, spaces, ownedRanges);
    }
    return objects;
}

} // namespace morva::internal
