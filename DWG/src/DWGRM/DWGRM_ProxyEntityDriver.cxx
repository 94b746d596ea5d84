#include "DWGRM_ProxyEntityDriver.hxx"

#include "DWGRM_ProxyGraphicDrivers.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

namespace {

// Size and opcode of a command, in bits.
constexpr uint64_t kCommandHeadBits = 64;

// The reader of an opcode's record, or null for an opcode that no record
// reads. They hold no state, so every command of every read shares them.
const DWGRM_ProxyGraphicEntityDriver* RecordDriver(uint32_t opcode)
{
    static const DWGRM_ProxyGraphicCircleDriver theCircle;
    static const DWGRM_ProxyGraphicCircularArcDriver theCircularArc;
    static const DWGRM_ProxyGraphicPolylineDriver thePolyline;
    static const DWGRM_ProxyGraphicPolygonDriver thePolygon;
    static const DWGRM_ProxyGraphicSubentColorDriver theColor;
    static const DWGRM_ProxyGraphicSubentLayerDriver theLayer;
    static const DWGRM_ProxyGraphicSubentLineTypeDriver theLineType;
    static const DWGRM_ProxyGraphicSubentMarkerDriver theMarker;
    static const DWGRM_ProxyGraphicSubentFillOnDriver theFillOn;
    static const DWGRM_ProxyGraphicSubentTrueColorDriver theTrueColor;
    static const DWGRM_ProxyGraphicSubentLineWeightDriver theLineWeight;
    static const DWGRM_ProxyGraphicSubentThicknessDriver theThickness;
    static const DWGRM_ProxyGraphicPushModelXFormDriver thePush;
    static const DWGRM_ProxyGraphicPopModelXFormDriver thePop;
    static const DWGRM_ProxyGraphicPolylineWithNormalDriver thePolylineWithNormal;
    static const DWGRM_ProxyGraphicUnicodeTextDriver theText;
    static const DWGRM_ProxyGraphicUnicodeText2Driver theText2;
    switch (opcode) {
    case 2: return &theCircle;
    case 4: return &theCircularArc;
    case 6: return &thePolyline;
    case 7: return &thePolygon;
    case 14: return &theColor;
    case 16: return &theLayer;
    case 18: return &theLineType;
    case 19: return &theMarker;
    case 20: return &theFillOn;
    case 22: return &theTrueColor;
    case 23: return &theLineWeight;
    case 25: return &theThickness;
    case 29: return &thePush;
    case 31: return &thePop;
    case 32: return &thePolylineWithNormal;
    case 36: return &theText;
    case 38: return &theText2;
    default: return nullptr;
    }
}

} // namespace

void DWGRM_ProxyEntityDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                   const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_ProxyEntity& proxy = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    SkipExtendedData(streams);

    proxy.graphicsPresent = d.ReadBit(); // B has graphics
    if (proxy.graphicsPresent) {
        const uint64_t size = Since(info.version, kR2010) ? d.ReadBitLongLong() // BLL graphics size
                                                          : d.ReadRawLong();    // RL graphics size
        proxy.graphicsSize = size;
        // The common entity data follows the image as its size says, whatever
        // its commands' reads took. An image that would reach past the object
        // is read as far as the object holds it; nothing after it can be
        // found.
        const bool cut = size > d.BitsRemaining() / 8;
        DWGRM_BitViewReader graphics = d.MakeSubReader(cut ? d.BitsRemaining() : size * 8);
        proxy.records = ReadGraphics(graphics, info, proxy.declaredCommandCount);
        if (cut) {
            d.SetOverrun();
            return;
        }
    }
    ReadCommonEntityData(streams, proxy, info);
}

DWGRM_ProxyEntityDriver::Records DWGRM_ProxyEntityDriver::ReadGraphics(DWGRM_BitViewReader& in,
                                                                       const DWGRM_ObjectReadInfo& info,
                                                                       std::optional<int32_t>& declaredCount)
{
    Records records;
    in.ReadRawLong();                                             // RL image size
    const int32_t count = static_cast<int32_t>(in.ReadRawLong()); // RL command count
    if (in.Overrun()) {
        return records;
    }
    declaredCount = count;
    // Every command takes at least its size and opcode; a negative count or
    // one that the image cannot hold reads none.
    const uint32_t n = in.BoundedCount(count, kCommandHeadBits);
    records.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        Base_Handle<DWGSchema_ProxyGraphicEntity> record = ReadGraphicsCommand(in, info);
        if (!record) {
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

Base_Handle<DWGSchema_ProxyGraphicEntity> DWGRM_ProxyEntityDriver::ReadGraphicsCommand(
    DWGRM_BitViewReader& in, const DWGRM_ObjectReadInfo& info)
{
    const uint64_t start = in.Position();
    const int32_t size = static_cast<int32_t>(in.ReadRawLong()); // RL command size in bytes
    const uint32_t opcode = in.ReadRawLong();                     // RL opcode
    if (in.Overrun() || size < 8 || uint64_t(size) * 8 > in.Limit() - start) {
        in.SetOverrun();
        return {};
    }
    const uint64_t end = start + uint64_t(size) * 8;
    // The command's data as a reader of its own: a record whose layout
    // differs from the file's cannot reach into the next command.
    DWGRM_BitViewReader data(in);
    data.SetLimit(end);
    in.Seek(end);

    Base_Handle<DWGSchema_ProxyGraphicEntity> record;
    if (const DWGRM_ProxyGraphicEntityDriver* driver = RecordDriver(opcode)) {
        driver->Create(record);
        driver->Read(data, *record, info);
    } else {
        static const DWGRM_ProxyGraphicUnknownEntityDriver theUnknown;
        theUnknown.Create(record);
        auto& unknown = static_cast<DWGSchema_ProxyGraphicUnknownEntity&>(*record);
        unknown.opcode = opcode;
        unknown.bytes = data.ReadBytes(static_cast<std::size_t>(size - 8)); // RC command data
    }
    return record;
}

} // namespace morva::internal
