#include "DWGRM_LWPolylineDriver.hxx"

namespace morva::internal {

namespace {

// The flags word of a light-weight polyline: which optional values follow.
enum : uint16_t {
    kHasNormal = 0x1,
    kHasThickness = 0x2,
    kHasConstantWidth = 0x4,
    kHasElevation = 0x8,
    kHasBulges = 0x10,
    kHasWidths = 0x20,
    kClosed = 0x200,
    kHasVertexIdentifiers = 0x400,
};

// Smallest encodings of the repeated items: a point after the first is two
// DD (2 bits each at least), a bulge a BD, an identifier a BL, a width pair
// two BD.
constexpr uint32_t kMinPoint = 4;
constexpr uint32_t kMinBulge = 2;
constexpr uint32_t kMinIdentifier = 2;
constexpr uint32_t kMinWidths = 4;

} // namespace

void DWGRM_LWPolylineDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                  const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_LWPolyline& polyline = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, polyline, info);

    const uint16_t flags = d.ReadBitShort(); // BS flags
    if (flags & kHasConstantWidth) {
        d.ReadBitDouble(); // BD constant width
    }
    if (flags & kHasElevation) {
        d.ReadBitDouble(); // BD elevation
    }
    if (flags & kHasThickness) {
        d.ReadBitDouble(); // BD thickness
    }
    if (flags & kHasNormal) {
        d.Read3BitDouble(); // 3BD normal
    }
    const int32_t pointCount = static_cast<int32_t>(d.ReadBitLong()); // BL point count
    if (pointCount == 0) {
        return;
    }
    const int32_t bulgeCount = (flags & kHasBulges) ? static_cast<int32_t>(d.ReadBitLong()) : 0; // BL bulge count
    const int32_t identifierCount =
        (flags & kHasVertexIdentifiers) ? static_cast<int32_t>(d.ReadBitLong()) : 0; // BL vertex-identifier count
    const int32_t widthCount = (flags & kHasWidths) ? static_cast<int32_t>(d.ReadBitLong()) : 0; // BL width count
    polyline.closed = (flags & kClosed) != 0;

    // A count that the bits left cannot hold ends the read; what was read
    // stays.
    const uint32_t points = d.BoundedCount(pointCount, kMinPoint);
    if (d.Overrun()) {
        return;
    }
    polyline.points.reserve(points);
    DWGBase_Point2d previous;
    for (uint32_t i = 0; i < points; ++i) {
        DWGBase_Point2d p;
        if (i == 0) {
            p.x = d.ReadRawDouble(); // RD first x
            p.y = d.ReadRawDouble(); // RD first y
        } else {
            p.x = d.ReadBitDoubleWithDefault(previous.x); // DD x
            p.y = d.ReadBitDoubleWithDefault(previous.y); // DD y
        }
        polyline.points.push_back(p);
        previous = p;
    }
    const uint32_t bulges = d.BoundedCount(bulgeCount, kMinBulge);
    if (d.Overrun()) {
        return;
    }
    polyline.bulges.reserve(bulges);
    for (uint32_t i = 0; i < bulges; ++i) {
        polyline.bulges.push_back(d.ReadBitDouble()); // BD bulge
    }
    const uint32_t identifiers = d.BoundedCount(identifierCount, kMinIdentifier);
    if (d.Overrun()) {
        return;
    }
    for (uint32_t i = 0; i < identifiers; ++i) {
        d.ReadBitLong(); // BL vertex identifier
    }
    const uint32_t widths = d.BoundedCount(widthCount, kMinWidths);
    for (uint32_t i = 0; i < widths; ++i) {
        d.ReadBitDouble(); // BD start width
        d.ReadBitDouble(); // BD end width
    }
}

} // namespace morva::internal
