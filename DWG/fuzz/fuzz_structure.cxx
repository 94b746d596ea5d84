// The whole pipeline on drawings whose structure the fuzzer chooses. Byte
// mutation rarely makes one object name another; here the input drives the
// test builders instead: the version, the objects and their types, the
// handles each names (any object, itself included), counts, ranges,
// repeated map entries, nesting and the sizes the file states. The built
// file goes through the read, the transfer with the drawing and the build
// of every part's representations.
//
// With DWG_FUZZ_STACK_KB set (say to 512), each input runs on a thread of
// that stack size, so that deep recursion shows as a crash and not as luck.
#include <pthread.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "DWGTest_Drawing.hxx"
#include "DWGTest_DrawingObjects.hxx"
#include "DWGTest_Pipeline.hxx"
#include "FuzzQuietLog.hxx"

namespace {

using namespace dwgtest;
namespace V = morva::internal::DWGRM_Version;

// The input, read as a sequence of choices; choices past its end are 0.
class Choices
{
public:
    Choices(const uint8_t* data, size_t size) : myData(data), mySize(size) {}

    uint8_t Byte() { return myAt < mySize ? myData[myAt++] : 0; }
    bool Flag() { return (Byte() & 1) != 0; }
    bool Done() const { return myAt >= mySize; }
    //! A number below bound (0 for a bound of 0).
    uint32_t Below(uint32_t bound)
    {
        if (bound <= 1) {
            return 0;
        }
        uint32_t v = Byte();
        if (bound > 256) {
            v = v << 8 | Byte();
        }
        return v % bound;
    }
    //! A coordinate, a size or an angle, with the values that break geometry
    //! among the plain ones.
    double Number()
    {
        static const double theValues[] = {0.0,   1.0,    -1.0,   0.5,     2.0,    10.0,  100.0, -7.25,
                                           1e-20, 1e-9,   1e10,   1e300,   -1e300, 3.1416, 6.2832, 1e6,
                                           std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(), 4e-324};
        constexpr uint32_t kCount = sizeof theValues / sizeof theValues[0];
        const uint8_t b = Byte();
        if (b < 200) {
            return theValues[b % kCount];
        }
        return static_cast<double>(static_cast<int8_t>(Byte())) / (1 + (b & 7));
    }
    //! A size that a file states: small, near a boundary, or huge.
    uint64_t StatedSize(uint64_t truth)
    {
        switch (Byte() % 8) {
        case 0: return 0;
        case 1: return truth + 1;
        case 2: return truth > 0 ? truth - 1 : 0;
        case 3: return truth * 2;
        case 4: return uint64_t(1) << 31;
        case 5: return 0xFFFFFFFFu;
        case 6: return truth + Byte() * 1000;
        default: return uint64_t(64) << 20;
        }
    }
    std::vector<uint8_t> Bytes(std::size_t n)
    {
        std::vector<uint8_t> b;
        for (std::size_t i = 0; i < n && !Done(); ++i) {
            b.push_back(Byte());
        }
        return b;
    }

private:
    const uint8_t* myData;
    size_t mySize;
    size_t myAt = 0;
};

// The custom classes every built drawing declares: those with drivers of
// their own, an entity class without one (read as a proxy) and an object
// class without one (skipped).
const DWGTest_ClassDef theClasses[] = {
    {500, "AcDbComplexEntity", "ACAD_COMPLEX", 0x1F2},    {501, "AcDbViewRepBlockReference", "VIEWREP", 0x1F2},
    {502, "AcDbLayout", "LAYOUT", 0x1F3},                  {503, "AcDb2dPolyline", "POLYLINE_2D", 0x1F2},
    {504, "AcDbHatch", "HATCH", 0x1F2},                    {505, "AcDbMLeader", "MULTILEADER", 0x1F2},
    {506, "AcDbSortentsTable", "SORTENTSTABLE", 0x1F3},    {507, "AcDbSubDMesh", "MESH", 0x1F2},
    {508, "AcDbOle2Frame", "OLE2FRAME", 0x1F2},            {509, "AcDbArcDimension", "ARC_DIMENSION", 0x1F2},
    {510, "AcDbMaterial", "MATERIAL", 0x1F3},              {511, "AecDbWall", "AEC_WALL", 0x1F2},
    {512, "AcDbSomethingElse", "SOMETHING", 0x1F3},
};
constexpr uint32_t kClassCount = sizeof theClasses / sizeof theClasses[0];

// The fixed types that have drivers, for objects of raw data.
const uint16_t theFixedTypes[] = {1,  2,  3,  7,  8,  10, 12, 13, 14, 15, 17, 18, 19, 21, 22, 24, 25, 26, 28,
                                  29, 30, 31, 34, 35, 36, 37, 38, 42, 44, 45, 49, 51, 57, 73, 77, 78, 82};
constexpr uint32_t kFixedTypeCount = sizeof theFixedTypes / sizeof theFixedTypes[0];

class DrawingFromChoices
{
public:
    explicit DrawingFromChoices(Choices& in) : myIn(in) {}

    std::vector<uint8_t> Build()
    {
        static const int32_t theVersions[] = {V::kR2000, V::kR2007, V::kR2010, V::kR2013, V::kR2018};
        myVersion = theVersions[myIn.Below(5)];
        myCount = 4 + myIn.Below(60);
        DWGTest_Drawing d(myVersion);
        d.classes.assign(theClasses, theClasses + kClassCount);
        d.modelSpace = Handle(0);
        d.paperSpace = Handle(1);
        d.namedObjects = Ref();
        d.insertionUnits = static_cast<uint16_t>(myIn.Below(25));
        d.measurement = static_cast<uint16_t>(myIn.Below(2));
        // The two spaces and a layer come first; the fuzzer chooses the rest.
        d.Add(BlockHeader(Handle(0), "*Model_Space"));
        d.Add(BlockHeader(Handle(1), "*Paper_Space"));
        d.Add(DWGTest_LayerImage(myVersion, Handle(2), "0", static_cast<uint16_t>(myIn.Below(300))));
        for (uint32_t i = 3; i < myCount && !myIn.Done(); ++i) {
            DWGTest_ObjectImage image = Object(myIn.Flag() ? Handle(myIn.Below(myCount)) : Handle(i));
            if (myIn.Below(16) == 0) {
                image.SetSize(static_cast<uint32_t>(myIn.StatedSize(64)));
            }
            if (myIn.Below(16) == 0) {
                image.SetHandleStreamBits(static_cast<uint32_t>(myIn.StatedSize(64)));
            }
            d.Add(image);
        }
        MapEntries(d);
        StatedSizes(d);
        return d.Build();
    }

private:
    uint64_t Handle(uint32_t index) const { return 0x20 + index; }
    //! A reference: any object's handle, or null.
    uint64_t Ref() { return myIn.Below(8) == 0 ? 0 : Handle(myIn.Below(myCount)); }
    uint16_t Small(uint32_t bound) { return static_cast<uint16_t>(myIn.Below(bound)); }
    DWGTest_Point Point() { return {myIn.Number(), myIn.Number(), myIn.Below(4) == 0 ? myIn.Number() : 0.0}; }

    DWGTest_EntityCommon Common()
    {
        DWGTest_EntityCommon c;
        c.entityMode = static_cast<uint8_t>(myIn.Below(3));
        c.owner = Ref();
        c.layer = myIn.Flag() ? Handle(2) : Ref();
        c.colorIndex = myIn.Flag() ? 256 : Small(258);
        c.invisibility = myIn.Below(8) == 0 ? 1 : 0;
        return c;
    }

    //! A list of owned objects: handles, or (R2000) a range over any of them.
    DWGTest_Owned Owned()
    {
        if (myIn.Below(4) == 0) {
            const uint64_t first = Ref();
            return DWGTest_Owned::Range(first, Ref());
        }
        DWGTest_Owned owned;
        const uint32_t n = myIn.Below(12);
        for (uint32_t i = 0; i < n; ++i) {
            owned.handles.push_back(Ref());
        }
        if (myIn.Below(16) == 0) {
            owned.count = static_cast<uint32_t>(myIn.StatedSize(n));
        }
        return owned;
    }

    DWGTest_Placement Placement()
    {
        DWGTest_Placement p;
        p.point = Point();
        if (myIn.Flag()) {
            p.scale = {myIn.Number(), myIn.Number(), myIn.Number()};
        }
        p.rotation = myIn.Flag() ? myIn.Number() : 0.0;
        return p;
    }

    DWGTest_ObjectImage BlockHeader(uint64_t handle, const std::string& name)
    {
        const DWGTest_Owned owned = Owned();
        return DWGTest_BlockHeaderImage(myVersion, handle, name, owned, Ref());
    }

    // The choices of an object are taken in the order its arguments are
    // written, each into a variable of its own: the order in which a
    // compiler evaluates the arguments of a call is its own, and one input
    // must build one drawing whatever compiled the target.
    DWGTest_ObjectImage Object(uint64_t handle)
    {
        const int32_t v = myVersion;
        switch (myIn.Below(18)) {
        case 0: {
            const DWGTest_EntityCommon c = Common();
            const DWGTest_Point start = Point();
            return DWGTest_LineImage(v, handle, c, start, Point());
        }
        case 1: {
            const DWGTest_EntityCommon c = Common();
            const DWGTest_Point centre = Point();
            return DWGTest_CircleImage(v, handle, c, centre, myIn.Number());
        }
        case 2: {
            const DWGTest_EntityCommon c = Common();
            const DWGTest_Point centre = Point();
            const double radius = myIn.Number();
            const double start = myIn.Number();
            return DWGTest_ArcImage(v, handle, c, centre, radius, start, myIn.Number());
        }
        case 3: {
            const DWGTest_EntityCommon c = Common();
            const uint64_t block = Ref();
            const DWGTest_Placement p = Placement();
            return DWGTest_InsertImage(v, handle, c, block, p,
                                       myIn.Below(4) == 0 ? std::optional<DWGTest_Owned>(Owned()) : std::nullopt);
        }
        case 4: {
            const DWGTest_EntityCommon c = Common();
            const uint64_t block = Ref();
            const DWGTest_Placement p = Placement();
            const uint16_t columns = Small(40);
            const uint16_t rows = Small(40);
            const double columnSpacing = myIn.Number();
            return DWGTest_MInsertImage(v, handle, c, block, p, columns, rows, columnSpacing, myIn.Number());
        }
        case 5: return BlockHeader(handle, "B" + std::to_string(handle));
        case 6: {
            std::vector<std::pair<std::string, uint64_t>> entries;
            const uint32_t n = myIn.Below(6);
            for (uint32_t i = 0; i < n; ++i) {
                const std::string name = "E" + std::to_string(myIn.Below(4));
                entries.emplace_back(name, Ref());
            }
            return DWGTest_DictionaryImage(v, handle, Ref(), entries);
        }
        case 7: {
            const DWGTest_EntityCommon c = Common();
            const DWGTest_Owned vertices = Owned();
            return DWGTest_Polyline2DImage(v, handle, c, vertices, myIn.Flag());
        }
        case 8: {
            const DWGTest_EntityCommon c = Common();
            const DWGTest_Point point = Point();
            return DWGTest_Vertex2DImage(v, handle, c, point, myIn.Flag() ? myIn.Number() : 0.0);
        }
        case 9: {
            const DWGTest_EntityCommon c = Common();
            const uint16_t m = Small(6);
            const uint16_t n = Small(6);
            return DWGTest_PolylineMeshImage(v, handle, c, m, n, Owned());
        }
        case 10: {
            const uint16_t type = myIn.Flag() ? 12 : 13;
            const DWGTest_EntityCommon c = Common();
            return DWGTest_MeshVertexImage(v, type, handle, c, Point());
        }
        case 11: {
            const DWGTest_EntityCommon c = Common();
            const uint16_t vertices = Small(8);
            const uint16_t faces = Small(6);
            return DWGTest_PolyfaceImage(v, handle, c, vertices, faces, Owned());
        }
        case 12: {
            const DWGTest_EntityCommon c = Common();
            std::array<int16_t, 4> indices;
            for (int16_t& index : indices) {
                index = static_cast<int16_t>(static_cast<int>(myIn.Below(20)) - 8);
            }
            return DWGTest_FaceRecordImage(v, handle, c, indices);
        }
        case 13: {
            const uint64_t block = Ref();
            const int32_t tab = static_cast<int32_t>(myIn.Below(4));
            std::vector<uint64_t> viewports;
            const uint32_t n = myIn.Below(4);
            for (uint32_t i = 0; i < n; ++i) {
                viewports.push_back(Ref());
            }
            return DWGTest_LayoutImage(v, handle, "L" + std::to_string(handle), block, tab, viewports);
        }
        case 14: {
            const DWGTest_EntityCommon c = Common();
            const DWGTest_Point centre = Point();
            const double width = myIn.Number();
            const double height = myIn.Number();
            const DWGTest_Point viewCentre = Point();
            const double viewHeight = myIn.Number();
            return DWGTest_ViewportImage(v, handle, c, centre, width, height, viewCentre, viewHeight, Ref());
        }
        case 15: return DWGTest_LayerImage(v, handle, "L" + std::to_string(handle), Small(300));
        default: return RawObject(handle);
        }
    }

    //! An object of a fixed type or custom class whose fields are the
    //! input's bytes, after common data and with handles that name objects.
    DWGTest_ObjectImage RawObject(uint64_t handle)
    {
        const bool custom = myIn.Flag();
        const uint16_t type = custom ? theClasses[myIn.Below(kClassCount)].number
                                     : theFixedTypes[myIn.Below(kFixedTypeCount)];
        DWGTest_ObjectImage image(myVersion, type, handle);
        if (myIn.Flag()) {
            DWGTest_WriteEntityPrelude(image, Common());
        } else {
            DWGTest_WriteObjectPrelude(image, Ref());
        }
        image.Data().WriteBytes(myIn.Bytes(myIn.Below(48)));
        const uint32_t texts = myIn.Below(3);
        for (uint32_t i = 0; i < texts; ++i) {
            image.Strings().WriteText(std::string(myIn.Below(6), 'x'));
        }
        const uint32_t references = myIn.Below(10);
        for (uint32_t i = 0; i < references; ++i) {
            const uint8_t code = static_cast<uint8_t>(2 + myIn.Below(4));
            image.Handles().WriteHandle(code, Ref());
        }
        return image;
    }

    //! The object map: one entry per object, then entries repeated, shuffled
    //! or pointing elsewhere.
    void MapEntries(DWGTest_Drawing& d)
    {
        std::vector<DWGTest_Drawing::MapEntry> entries = d.DefaultMap();
        const uint32_t changes = myIn.Below(4);
        for (uint32_t c = 0; c < changes && !entries.empty(); ++c) {
            switch (myIn.Below(4)) {
            case 0: { // one entry repeated, in a row
                const DWGTest_Drawing::MapEntry e = entries[myIn.Below(uint32_t(entries.size()))];
                const uint32_t n = myIn.Below(2000);
                for (uint32_t i = 0; i < n; ++i) {
                    entries.push_back({e.handle + i + 1, e.object, 0});
                }
                break;
            }
            case 1: { // two entries swapped
                const uint32_t first = myIn.Below(uint32_t(entries.size()));
                std::swap(entries[first], entries[myIn.Below(uint32_t(entries.size()))]);
                break;
            }
            case 2: // an entry pointing into its object
                entries[myIn.Below(uint32_t(entries.size()))].offsetAdjust = static_cast<int8_t>(myIn.Byte());
                break;
            default: // an entry dropped
                entries.erase(entries.begin() + myIn.Below(uint32_t(entries.size())));
                break;
            }
        }
        d.map = entries;
    }

    //! A size the file states otherwise, now and then.
    void StatedSizes(DWGTest_Drawing& d)
    {
        static const char* const theSections[] = {"AcDb:Header", "AcDb:Classes", "AcDb:Handles",
                                                  "AcDb:AcDbObjects", "AcDb:Template"};
        d.pageSize = myIn.Flag() ? 0x7400 : 16 + myIn.Below(512);
        switch (myIn.Below(12)) {
        case 0: d.headerDataSize = myIn.StatedSize(600); break;
        case 1: d.classesDataSize = myIn.StatedSize(200); break;
        case 2: d.sectionSizes[theSections[myIn.Below(5)]] = myIn.StatedSize(1000); break;
        case 3: d.pageMapSize = myIn.StatedSize(100); break;
        case 4: d.sectionMapSize = myIn.StatedSize(400); break;
        case 5: d.systemPagePadding = myIn.Below(4096); break;
        default: break;
        }
    }

    Choices& myIn;
    int32_t myVersion = V::kR2000;
    uint32_t myCount = 0;
};

struct Input
{
    const uint8_t* data;
    size_t size;
};

void* RunInput(void* argument)
{
    const Input& input = *static_cast<const Input*>(argument);
    Choices choices(input.data, input.size);
    DrawingFromChoices drawing(choices);
    DWGTest_RunPipeline(drawing.Build());
    return nullptr;
}

// The stack of the thread each input runs on, from DWG_FUZZ_STACK_KB; 0 to
// run on the fuzzer's own thread.
std::size_t StackBytes()
{
    static const std::size_t theBytes = [] {
        const char* kb = std::getenv("DWG_FUZZ_STACK_KB");
        return kb ? static_cast<std::size_t>(std::strtoul(kb, nullptr, 10)) * 1024 : std::size_t(0);
    }();
    return theBytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input input{data, size};
    const std::size_t stack = StackBytes();
    if (stack == 0) {
        RunInput(&input);
        return 0;
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stack);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, RunInput, &input) != 0) {
        std::fprintf(stderr, "no thread of %zu bytes of stack\n", stack);
        std::abort();
    }
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    return 0;
}
