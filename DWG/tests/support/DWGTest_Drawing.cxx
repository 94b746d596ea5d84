#include "DWGTest_Drawing.hxx"

#include <algorithm>
#include <stdexcept>

#include "ContainerBuilders.hxx"
#include "DWGRD_SectionNames.hxx"
#include "DWGRM_HeaderSectionReader.hxx"

namespace dwgtest {

namespace Version = morva::internal::DWGRM_Version;
namespace Names = morva::internal::DWGRD_SectionNames;

namespace {

int32_t DefaultMaintenance(int32_t version)
{
    switch (version) {
    case Version::kR2000: return 15;
    case Version::kR2007: return 50;
    case Version::kR2010: return 109;
    case Version::kR2013: return 125;
    default: return 0;
    }
}

// Values the reader skips, written in their shortest zero form.
struct Zeros
{
    DWGTest_BitWriter& w;
    void Bits(int n) { for (int i = 0; i < n; ++i) w.WriteBit(false); }
    void Shorts(int n) { for (int i = 0; i < n; ++i) w.WriteBitShort(0); }
    void Longs(int n) { for (int i = 0; i < n; ++i) w.WriteBitLong(0); }
    void Doubles(int n) { for (int i = 0; i < n; ++i) w.WriteBitDouble(0.0); }
    void RawDoubles(int n) { for (int i = 0; i < n; ++i) w.WriteRawDouble(0.0); }
    void RawChars(int n) { for (int i = 0; i < n; ++i) w.WriteRawChar(0); }
    void Texts(int n) { for (int i = 0; i < n; ++i) w.WriteText(std::string()); }
    void Handles(int n) { for (int i = 0; i < n; ++i) w.WriteHandle(5, 0); }
};

// The header variables in the reader's order: data, texts and handles go to
// their streams (one and the same before R2007).
void WriteHeaderVariables(const DWGTest_Drawing& drawing, DWGTest_BitWriter& data, DWGTest_BitWriter& strings,
                          DWGTest_BitWriter& handles)
{
    const int32_t v = drawing.Version();
    const bool r2000 = Version::Before(v, Version::kR2007);
    const bool since2007 = !r2000;
    Zeros d{data};
    Zeros s{strings};
    Zeros h{handles};
    const DWGTest_Cmc noColor;
    auto color = [&] { data.WriteColor(noColor, strings); };

    d.Doubles(4);
    s.Texts(4);
    d.Longs(2);
    if (r2000) {
        data.WriteHandle(5, 0); // current viewport entity header
    }
    d.Bits(9);
    if (since2007) {
        d.Bits(1);
    }
    d.Bits(11);
    d.Shorts(8);
    if (since2007) {
        d.Longs(3);
    }
    d.Shorts(14);
    d.Shorts(1); // UNITMODE
    d.Shorts(4);
    d.Doubles(21);
    s.Texts(1); // MENUNAME
    d.Longs(4);
    if (since2007) {
        d.Longs(3);
    }
    d.Longs(4);
    color(); // CECOLOR
    data.WriteHandle(0, 0); // HANDSEED
    h.Handles(3);
    if (since2007) {
        h.Handles(1);
    }
    h.Handles(2);
    d.Doubles(1);
    for (int space = 0; space < 2; ++space) {
        d.Doubles(9);
        d.RawDoubles(4);
        d.Doubles(10);
        h.Handles(2);
        d.Shorts(1);
        h.Handles(1);
        d.Doubles(18);
    }
    s.Texts(2);
    d.Doubles(9);
    if (since2007) {
        d.Doubles(2);
        d.Shorts(1);
        color();
    }
    d.Bits(6);
    d.Shorts(3);
    if (since2007) {
        d.Shorts(1);
    }
    d.Doubles(9);
    d.Bits(1);
    d.Shorts(1);
    d.Bits(4);
    color();
    color();
    color();
    d.Shorts(11);
    d.Bits(2);
    d.Shorts(4);
    d.Bits(1);
    d.Shorts(1);
    if (since2007) {
        d.Bits(1);
    }
    if (Version::Since(v, Version::kR2010)) {
        d.Bits(1);
        d.Doubles(1);
        s.Texts(1);
        d.Doubles(1);
        s.Texts(1);
    }
    h.Handles(5);
    if (since2007) {
        h.Handles(3);
    }
    d.Shorts(2);
    h.Handles(9);
    if (r2000) {
        h.Handles(1);
    }
    h.Handles(2);
    handles.WriteHandle(5, drawing.namedObjects);
    d.Shorts(2);
    s.Texts(2);
    h.Handles(3);
    if (since2007) {
        h.Handles(3);
    }
    if (Version::Since(v, Version::kR2013)) {
        h.Handles(1);
    }
    d.Longs(1);
    data.WriteBitShort(drawing.insertionUnits);
    d.Shorts(1); // plot style type 0: no handle follows
    s.Texts(2);
    if (since2007) {
        d.RawChars(6);
        d.Shorts(2);
        d.RawChars(2);
        s.Texts(1); // PROJECTNAME
    }
    handles.WriteHandle(5, drawing.paperSpace);
    handles.WriteHandle(5, drawing.modelSpace);
    h.Handles(3);
    if (r2000) {
        d.Shorts(4);
        return;
    }
    d.Bits(1);
    d.Longs(2);
    d.Doubles(6);
    d.RawChars(2);
    d.Doubles(6);
    d.Shorts(1);
    d.RawChars(1);
    d.Doubles(3);
    d.Longs(1);
    d.RawChars(4);
    d.Bits(1);
    color();
    h.Handles(3); // the last is DRAGVS
    d.RawChars(1);
    d.Doubles(1);
}

std::size_t SizeWidth(int32_t version, int32_t maintenance)
{
    return morva::internal::DWGRM_HeaderSectionReader::DataOffset(version, maintenance) - 16;
}

// Section bytes in pages of at most pageSize; the paged layout's literal
// pages need at least four bytes, so a short last page is zero-padded (the
// section's size stays what it is).
template <typename Page>
std::vector<Page> SplitIntoPages(const std::vector<uint8_t>& bytes, std::size_t pageSize, std::size_t minimum)
{
    std::vector<Page> pages;
    const std::size_t step = std::max<std::size_t>(pageSize, minimum);
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        Page page;
        const std::size_t n = std::min(step, bytes.size() - at);
        page.payload.assign(bytes.begin() + at, bytes.begin() + at + n);
        if (page.payload.size() < minimum) {
            page.payload.resize(minimum, 0);
        }
        page.start = at;
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace

std::vector<uint8_t> DWGTest_SizedSection(const std::vector<uint8_t>& data, std::size_t sizeWidth, uint64_t storedSize)
{
    std::vector<uint8_t> bytes(16, 0xCF);
    for (std::size_t i = 0; i < sizeWidth; ++i) {
        bytes.push_back(static_cast<uint8_t>(storedSize >> (8 * i)));
    }
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.push_back(0x12); // CRC
    bytes.push_back(0x34);
    bytes.insert(bytes.end(), 16, 0x30);
    return bytes;
}

DWGTest_BitWriter DWGTest_SectionStreams(int32_t version, const DWGTest_BitWriter& data,
                                         const DWGTest_BitWriter& strings, const DWGTest_BitWriter* handles)
{
    DWGTest_BitWriter part(version);
    part.Append(data);
    DWGTest_AppendStringStream(part, strings);
    DWGTest_BitWriter all(version);
    all.WriteRawLong(static_cast<uint32_t>(part.BitCount() + 32));
    all.Append(part);
    if (handles) {
        all.Append(*handles);
    }
    return all;
}

void DWGTest_WriteClassRecord(DWGTest_BitWriter& data, DWGTest_BitWriter& strings, const DWGTest_ClassDef& record)
{
    data.WriteBitShort(record.number);
    data.WriteBitShort(0); // proxy flags
    strings.WriteText(record.applicationName);
    strings.WriteText(record.className);
    strings.WriteText(record.dxfName);
    data.WriteBit(false); // was a zombie
    data.WriteBitShort(record.itemClassId);
    if (Version::Since(data.Version(), Version::kR2007)) {
        for (int i = 0; i < 5; ++i) {
            data.WriteBitLong(i); // object count, format and maintenance versions, two unnamed
        }
    }
}

void DWGTest_AppendObjectMapBlock(std::vector<uint8_t>& map, const std::vector<std::pair<int64_t, int32_t>>& pairs,
                                  int32_t version, int sizeAdjust)
{
    DWGTest_BitWriter w(version);
    for (const auto& pair : pairs) {
        if (Version::Since(version, Version::kR2010)) {
            w.WriteModularChar(static_cast<int32_t>(pair.first));
        } else {
            w.WriteUnsignedModularChar(static_cast<uint64_t>(pair.first));
        }
        w.WriteModularChar(pair.second);
    }
    const std::size_t size = w.Bytes().size() + 2 + sizeAdjust;
    map.push_back(static_cast<uint8_t>(size >> 8));
    map.push_back(static_cast<uint8_t>(size));
    map.insert(map.end(), w.Bytes().begin(), w.Bytes().end());
    map.push_back(0xAA); // CRC
    map.push_back(0xBB);
}

void DWGTest_AppendObjectMapEnd(std::vector<uint8_t>& map)
{
    map.insert(map.end(), {0x00, 0x02, 0xAA, 0xBB});
}

DWGTest_Drawing::DWGTest_Drawing(int32_t version) : maintenance(DefaultMaintenance(version)), myVersion(version)
{
    if (!Version::IsSupported(version)) {
        throw std::invalid_argument("DWGTest_Drawing: version " + std::to_string(version) + " is not read");
    }
}

std::size_t DWGTest_Drawing::Add(const DWGTest_ObjectImage& image)
{
    return Add(image.Build(), image.Handle());
}

std::size_t DWGTest_Drawing::Add(const DWGTest_ObjectImage::Image& image, uint64_t handle)
{
    myObjects.emplace_back(handle, image);
    return myObjects.size() - 1;
}

std::vector<DWGTest_Drawing::MapEntry> DWGTest_Drawing::DefaultMap() const
{
    std::vector<MapEntry> entries;
    for (std::size_t i = 0; i < myObjects.size(); ++i) {
        entries.push_back({myObjects[i].first, i, 0});
    }
    return entries;
}

DWGTest_Drawing::Bytes DWGTest_Drawing::HeaderSection() const
{
    const std::size_t width = SizeWidth(myVersion, maintenance);
    Bytes bits;
    if (Version::Before(myVersion, Version::kR2007)) {
        DWGTest_BitWriter all(myVersion);
        WriteHeaderVariables(*this, all, all, all);
        bits = all.Bytes();
    } else {
        DWGTest_BitWriter vars(myVersion);
        DWGTest_BitWriter strings(myVersion);
        DWGTest_BitWriter handles(myVersion);
        WriteHeaderVariables(*this, vars, strings, handles);
        // The variables start a few bits into the data stream from R2010 on,
        // as many as the data part's size tells: none when the part fills
        // whole bytes (R2010), one when it is one bit past them (R2013+).
        const uint64_t tail = vars.BitCount() + strings.BitCount() + 1 + (strings.BitCount() < 0x8000 ? 16 : 32);
        const unsigned lead = Version::Since(myVersion, Version::kR2013) ? 1 : 0;
        DWGTest_BitWriter data(myVersion);
        data.WriteBits(0, lead);
        data.Append(vars);
        if (Version::Since(myVersion, Version::kR2010)) {
            data.WriteBits(0, static_cast<unsigned>((8 - tail % 8) % 8));
        }
        bits = DWGTest_SectionStreams(myVersion, data, strings, &handles).Bytes();
    }
    return DWGTest_SizedSection(bits, width, headerDataSize.value_or(bits.size()));
}

DWGTest_Drawing::Bytes DWGTest_Drawing::ClassesSection() const
{
    const std::size_t width = SizeWidth(myVersion, maintenance);
    Bytes bits;
    if (Version::Before(myVersion, Version::kR2007)) {
        DWGTest_BitWriter all(myVersion);
        for (const DWGTest_ClassDef& record : classes) {
            DWGTest_WriteClassRecord(all, all, record);
        }
        bits = all.Bytes();
    } else {
        DWGTest_BitWriter data(myVersion);
        DWGTest_BitWriter strings(myVersion);
        uint16_t maximum = 0;
        for (const DWGTest_ClassDef& record : classes) {
            maximum = std::max(maximum, record.number);
        }
        data.WriteBitLong(maximum).WriteBit(false);
        for (const DWGTest_ClassDef& record : classes) {
            DWGTest_WriteClassRecord(data, strings, record);
        }
        bits = DWGTest_SectionStreams(myVersion, data, strings).Bytes();
    }
    return DWGTest_SizedSection(bits, width, classesDataSize.value_or(bits.size()));
}

DWGTest_Drawing::Bytes DWGTest_Drawing::ObjectsSection(std::vector<std::size_t>& starts) const
{
    Bytes bytes;
    if (Version::Since(myVersion, Version::kR2007)) {
        AppendU32(bytes, 0x0DCA); // what AutoCAD puts first; no object starts there
    }
    starts.clear();
    for (const auto& object : myObjects) {
        starts.push_back(bytes.size());
        Append(bytes, object.second.bytes);
    }
    return bytes;
}

DWGTest_Drawing::Bytes DWGTest_Drawing::ObjectMapSection(const std::vector<std::size_t>& starts) const
{
    const std::vector<MapEntry> entries = map ? *map : DefaultMap();
    Bytes bytes;
    // Blocks of at most 2032 bytes of pairs, as AutoCAD writes them; handles
    // and offsets restart from 0 in every block.
    constexpr std::size_t kBlockBytes = 2032;
    std::vector<std::pair<int64_t, int32_t>> pairs;
    std::size_t pairBytes = 0;
    uint64_t lastHandle = 0;
    int64_t lastOffset = 0;
    for (const MapEntry& e : entries) {
        const int64_t offset =
            (e.object < starts.size() ? static_cast<int64_t>(starts[e.object]) : 0) + e.offsetAdjust;
        DWGTest_BitWriter pair(myVersion);
        const int64_t handleDelta = static_cast<int64_t>(e.handle - lastHandle);
        const int32_t offsetDelta = static_cast<int32_t>(offset - lastOffset);
        if (Version::Since(myVersion, Version::kR2010)) {
            pair.WriteModularChar(static_cast<int32_t>(handleDelta));
        } else {
            pair.WriteUnsignedModularChar(static_cast<uint64_t>(handleDelta));
        }
        pair.WriteModularChar(offsetDelta);
        if (pairBytes + pair.Bytes().size() > kBlockBytes) {
            DWGTest_AppendObjectMapBlock(bytes, pairs, myVersion);
            pairs.clear();
            pairBytes = 0;
            lastHandle = 0;
            lastOffset = 0;
        }
        pairs.emplace_back(static_cast<int64_t>(e.handle - lastHandle), static_cast<int32_t>(offset - lastOffset));
        pairBytes += pair.Bytes().size();
        lastHandle = e.handle;
        lastOffset = offset;
    }
    if (!pairs.empty()) {
        DWGTest_AppendObjectMapBlock(bytes, pairs, myVersion);
    }
    DWGTest_AppendObjectMapEnd(bytes);
    return bytes;
}

DWGTest_Drawing::Bytes DWGTest_Drawing::Build() const
{
    const Bytes header = HeaderSection();
    const Bytes classesSection = ClassesSection();
    const Bytes measurementSection = {0x00, 0x00, static_cast<uint8_t>(measurement),
                                      static_cast<uint8_t>(measurement >> 8)};
    std::vector<std::size_t> starts;
    Bytes file;

    if (Version::Is(myVersion, Version::kR2000)) {
        // Locators 0, 1, 2 and 4 after the first 25 bytes, a CRC and the
        // sentinel; then the sections, the objects among them at their file
        // offsets.
        constexpr std::size_t kLocators = 4;
        file.assign(25 + 9 * kLocators + 2 + 16, 0);
        const char id[] = "AC1015";
        std::copy(id, id + 6, file.begin());
        file[11] = static_cast<uint8_t>(maintenance);
        PutU32(file, 21, kLocators);
        std::size_t locator = 25;
        auto place = [&](uint8_t number, const Bytes& bytes) {
            file[locator] = number;
            PutU32(file, locator + 1, static_cast<uint32_t>(file.size()));
            PutU32(file, locator + 5, static_cast<uint32_t>(bytes.size()));
            locator += 9;
            Append(file, bytes);
        };
        place(0, header);
        place(1, classesSection);
        const std::size_t objectsStart = file.size();
        const Bytes objects = ObjectsSection(starts);
        for (std::size_t& start : starts) {
            start += objectsStart;
        }
        Append(file, objects);
        place(2, ObjectMapSection(starts));
        place(4, measurementSection);
        return file;
    }

    const Bytes objects = ObjectsSection(starts);
    const Bytes objectMap = ObjectMapSection(starts);
    const std::pair<const char*, const Bytes*> sections[] = {{Names::kHeader, &header},
                                                             {Names::kClasses, &classesSection},
                                                             {Names::kHandles, &objectMap},
                                                             {Names::kObjects, &objects},
                                                             {Names::kTemplate, &measurementSection}};
    auto statedSize = [&](const char* name, const Bytes& bytes) {
        const auto it = sectionSizes.find(name);
        return it == sectionSizes.end() ? static_cast<uint64_t>(bytes.size()) : it->second;
    };

    if (Version::Is(myVersion, Version::kR2007)) {
        R2007File f;
        for (const auto& [name, bytes] : sections) {
            R2007Section s{name, 4, statedSize(name, *bytes), {}};
            // Pages stored in codewords: the one-literal stream of this
            // builder is longer than its payload, and the reader takes such
            // a page as stored anyway.
            s.pages = SplitIntoPages<R2007Page>(*bytes, pageSize, 1);
            for (R2007Page& page : s.pages) {
                page.compress = false;
            }
            f.sections.push_back(std::move(s));
        }
        f.pageMapSizeOverride = pageMapSize;
        f.sectionMapSizeOverride = sectionMapSize;
        file = f.Build();
    } else {
        PagedFile f;
        f.version = "AC" + std::to_string(myVersion);
        for (const auto& [name, bytes] : sections) {
            PagedSection s{name, 2, static_cast<uint32_t>(std::max<std::size_t>(pageSize, 4)),
                           statedSize(name, *bytes), {}, {}};
            s.pages = SplitIntoPages<PagedPage>(*bytes, pageSize, 4);
            f.sections.push_back(std::move(s));
        }
        if (pageMapSize) {
            f.pageMapSizeOverride = static_cast<uint32_t>(*pageMapSize);
        }
        if (sectionMapSize) {
            f.sectionMapSizeOverride = static_cast<uint32_t>(*sectionMapSize);
        }
        f.systemPagePadding = systemPagePadding;
        file = f.Build();
    }
    file[11] = static_cast<uint8_t>(maintenance);
    return file;
}

} // namespace dwgtest
