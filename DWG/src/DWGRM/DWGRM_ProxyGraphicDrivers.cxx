#include "DWGRM_ProxyGraphicDrivers.hxx"

namespace morva::internal {

namespace {

DWGBase_Point3d ReadPoint(DWGRM_BitViewReader& in)
{
    const DWGRM_Point3d p = in.Read3RawDouble();
    return {p.x, p.y, p.z};
}

// RL count, then that many 3RD points; a count the command cannot hold reads
// none (and flags the reader).
void ReadPoints(DWGRM_BitViewReader& in, int32_t& count, DWGBase_Vector<DWGBase_Point3d>& points)
{
    count = static_cast<int32_t>(in.ReadRawLong()); // RL point count
    const uint32_t n = in.BoundedCount(count, 3 * 64);
    points.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        points.push_back(ReadPoint(in)); // 3RD point
    }
}

bool ReadFlag(DWGRM_BitViewReader& in)
{
    return in.ReadRawLong() == 1;
}

} // namespace

Base_UTF16String ReadProxyGraphicText(DWGRM_BitViewReader& in)
{
    std::u16string units;
    for (;;) {
        if (in.BitsRemaining() < 16) {
            in.SetOverrun(); // no zero unit before the command's end
            break;
        }
        const char16_t unit = in.ReadRawShort(); // RS unit
        units.push_back(unit);
        if (unit == 0) {
            break;
        }
    }
    if (units.size() % 2 != 0) {
        in.ReadRawShort(); // RS padding to a multiple of four bytes
    }
    return Base_UTF16String(std::move(units));
}

template <typename Schema>
void DWGRM_ProxyGraphicPointListDriver<Schema>::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                                     const DWGRM_ObjectReadInfo&) const
{
    Schema& list = DWGRM_ProxyGraphicPointListDriver::As(record);
    ReadPoints(in, list.pointCount, list.points);
}

template <typename Schema>
void DWGRM_ProxyGraphicSubentValueDriver<Schema>::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                                       const DWGRM_ObjectReadInfo&) const
{
    DWGRM_ProxyGraphicSubentValueDriver::As(record).value = static_cast<int32_t>(in.ReadRawLong()); // RL value
}

template class DWGRM_ProxyGraphicPointListDriver<DWGSchema_ProxyGraphicPolyline>;
template class DWGRM_ProxyGraphicPointListDriver<DWGSchema_ProxyGraphicPolygon>;
template class DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentColor>;
template class DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentLayer>;
template class DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentLineType>;
template class DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentMarker>;
template class DWGRM_ProxyGraphicSubentValueDriver<DWGSchema_ProxyGraphicSubentLineWeight>;

void DWGRM_ProxyGraphicCircleDriver::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                          const DWGRM_ObjectReadInfo&) const
{
    DWGSchema_ProxyGraphicCircle& circle = As(record);
    circle.center = ReadPoint(in);        // 3RD center
    circle.radius = in.ReadRawDouble();   // RD radius
    circle.normal = ReadPoint(in);        // 3RD normal
}

void DWGRM_ProxyGraphicCircularArcDriver::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                               const DWGRM_ObjectReadInfo&) const
{
    DWGSchema_ProxyGraphicCircularArc& arc = As(record);
    arc.center = ReadPoint(in);           // 3RD center
    arc.radius = in.ReadRawDouble();      // RD radius
    arc.normal = ReadPoint(in);           // 3RD normal
    arc.startVector = ReadPoint(in);      // 3RD start vector
    arc.sweepAngle = in.ReadRawDouble();  // RD sweep angle
    arc.arcType = in.ReadRawLong();       // RL arc type
}

void DWGRM_ProxyGraphicSubentFillOnDriver::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                                const DWGRM_ObjectReadInfo&) const
{
    As(record).fillOn = in.ReadRawLong() != 0; // RL fill on
}

void DWGRM_ProxyGraphicSubentTrueColorDriver::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                                   const DWGRM_ObjectReadInfo&) const
{
    DWGSchema_ProxyGraphicSubentTrueColor& color = As(record);
    uint8_t b[4];
    for (uint8_t& byte : b) {
        byte = in.ReadRawChar(); // RC colour value, low byte first; the last is the method
    }
    switch (b[3]) {
    case 0xC0: color.kind = DWGSchema_ProxyGraphicSubentTrueColor::ByLayer; break;
    case 0xC3:
        color.kind = DWGSchema_ProxyGraphicSubentTrueColor::ColorIndex;
        color.colorIndex = b[0];
        break;
    default:
        color.kind = DWGSchema_ProxyGraphicSubentTrueColor::ColorBytes;
        color.colorBytes = {b[0], b[1], b[2], 255};
        break;
    }
}

void DWGRM_ProxyGraphicSubentThicknessDriver::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                                   const DWGRM_ObjectReadInfo&) const
{
    As(record).thickness = in.ReadRawDouble(); // RD thickness
}

void DWGRM_ProxyGraphicPushModelXFormDriver::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                                  const DWGRM_ObjectReadInfo&) const
{
    for (double& v : As(record).matrix) {
        v = in.ReadRawDouble(); // RD matrix entry, row by row
    }
}

void DWGRM_ProxyGraphicPopModelXFormDriver::Read(DWGRM_BitViewReader&, DWGSchema_ProxyGraphicEntity&,
                                                 const DWGRM_ObjectReadInfo&) const
{
    // The command has no data.
}

void DWGRM_ProxyGraphicPolylineWithNormalDriver::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                                      const DWGRM_ObjectReadInfo&) const
{
    DWGSchema_ProxyGraphicPolylineWithNormal& polyline = As(record);
    ReadPoints(in, polyline.pointCount, polyline.points);
    polyline.normal = ReadPoint(in); // 3RD normal
}

void DWGRM_ProxyGraphicUnicodeTextDriver::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                               const DWGRM_ObjectReadInfo&) const
{
    DWGSchema_ProxyGraphicUnicodeText& text = As(record);
    text.position = ReadPoint(in);          // 3RD position
    text.normal = ReadPoint(in);            // 3RD normal
    text.direction = ReadPoint(in);         // 3RD direction
    text.height = in.ReadRawDouble();       // RD height
    text.widthFactor = in.ReadRawDouble();  // RD width factor
    text.obliqueAngle = in.ReadRawDouble(); // RD oblique angle
    text.text = ReadProxyGraphicText(in);   // the text
}

void DWGRM_ProxyGraphicUnicodeText2Driver::Read(DWGRM_BitViewReader& in, DWGSchema_ProxyGraphicEntity& record,
                                                const DWGRM_ObjectReadInfo&) const
{
    DWGSchema_ProxyGraphicUnicodeText2& text = As(record);
    text.position = ReadPoint(in);                // 3RD position
    text.normal = ReadPoint(in);                  // 3RD normal
    text.direction = ReadPoint(in);               // 3RD direction
    text.text = ReadProxyGraphicText(in);         // the text
    text.length = in.ReadRawLong();               // RL length
    text.raw = ReadFlag(in);                      // RL raw
    text.height = in.ReadRawDouble();             // RD height
    text.widthFactor = in.ReadRawDouble();        // RD width factor
    text.obliqueAngle = in.ReadRawDouble();       // RD oblique angle
    text.trackingPercentage = in.ReadRawDouble(); // RD tracking percentage
    for (bool& flag : text.flags) {
        flag = ReadFlag(in); // RL style flag
    }
    for (uint32_t& value : text.fontValues) {
        value = in.ReadRawLong(); // RL font value
    }
    for (Base_UTF16String& name : text.fontNames) {
        name = ReadProxyGraphicText(in); // font name
    }
}

void DWGRM_ProxyGraphicUnknownEntityDriver::Read(DWGRM_BitViewReader&, DWGSchema_ProxyGraphicEntity&,
                                                 const DWGRM_ObjectReadInfo&) const
{
    // The command parser keeps the bytes of unknown commands.
}

} // namespace morva::internal
