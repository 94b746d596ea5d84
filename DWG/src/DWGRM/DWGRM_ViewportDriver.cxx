#include "DWGRM_ViewportDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

namespace {

DWGBase_Point3d Point(const DWGRM_Point3d& p)
{
    return {p.x, p.y, p.z};
}

DWGBase_Point2d Point(const DWGRM_Point2d& p)
{
    return {p.x, p.y};
}

} // namespace

void DWGRM_ViewportDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Viewport& viewport = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& s = streams.Strings();
    DWGRM_BitViewReader& h = streams.Handles();
    ReadEntityPrelude(streams, viewport, info);

    viewport.centre = Point(d.Read3BitDouble());        // 3BD 10 centre
    viewport.width = d.ReadBitDouble();                 // BD 40 width
    viewport.height = d.ReadBitDouble();                // BD 41 height
    viewport.viewTarget = Point(d.Read3BitDouble());    // 3BD 17 view target
    viewport.viewDirection = Point(d.Read3BitDouble()); // 3BD 16 view direction
    viewport.twistAngle = d.ReadBitDouble();            // BD 51 view twist angle
    viewport.viewHeight = d.ReadBitDouble();            // BD 45 view height
    viewport.lensLength = d.ReadBitDouble();            // BD 42 lens length
    viewport.frontClipZ = d.ReadBitDouble();            // BD 43 front clip z
    viewport.backClipZ = d.ReadBitDouble();             // BD 44 back clip z
    viewport.snapAngle = d.ReadBitDouble();             // BD 50 snap angle
    viewport.viewCentre = Point(d.Read2RawDouble());    // 2RD 12 view centre
    viewport.snapBase = Point(d.Read2RawDouble());      // 2RD 13 snap base
    viewport.snapSpacing = Point(d.Read2RawDouble());   // 2RD 14 snap spacing
    viewport.gridSpacing = Point(d.Read2RawDouble());   // 2RD 15 grid spacing
    viewport.circleZoom = d.ReadBitShort();             // BS 72 circle zoom
    if (Since(info.version, kR2007)) {
        viewport.gridMajor = d.ReadBitShort(); // BS 61 grid major
    }
    const uint32_t frozen = h.BoundedCount(static_cast<int32_t>(d.ReadBitLong()), 8); // BL frozen layer count
    if (h.Overrun()) {
        return;
    }
    for (uint32_t i = 0; i < frozen && !h.Overrun(); ++i) {
        h.ReadHandle(); // H 341 frozen layer
    }
    viewport.clipBoundary =
        DWGRM_FindAs<DWGSchema_Object>(info.objects, h.ReadHandle()); // H 340 clip boundary
    if (Is(info.version, kR2000)) {
        h.ReadHandle(); // H viewport entity header
    }
    h.ReadHandle(); // H 345 named UCS
    h.ReadHandle(); // H 346 base UCS

    viewport.statusFlags = d.ReadBitLong();              // BL 90 status flags
    viewport.styleSheet = s.ReadText();                  // T 1 style sheet
    viewport.renderMode = d.ReadRawChar();               // RC 281 render mode
    viewport.ucsAtOrigin = d.ReadBit();                  // B 74 UCS at origin
    viewport.ucsPerViewport = d.ReadBit();               // B 71 UCS per viewport
    viewport.ucsOrigin = Point(d.Read3BitDouble());      // 3BD 110 UCS origin
    viewport.ucsXAxis = Point(d.Read3BitDouble());       // 3BD 111 UCS x axis
    viewport.ucsYAxis = Point(d.Read3BitDouble());       // 3BD 112 UCS y axis
    viewport.ucsElevation = d.ReadBitDouble();           // BD 146 UCS elevation
    viewport.ucsOrthoViewType = d.ReadBitShort();        // BS 79 UCS orthographic view type
    if (Since(info.version, kR2007)) {
        viewport.shadePlotMode = d.ReadBitShort();       // BS 170 shade plot mode
        h.ReadHandle();                                  // H 332 background
        h.ReadHandle();                                  // H 348 visual style
        h.ReadHandle();                                  // H 333 shade plot
        viewport.useDefaultLights = d.ReadBit();         // B 292 use default lights
        viewport.defaultLightingType = d.ReadRawChar();  // RC 282 default lighting type
        viewport.brightness = d.ReadBitDouble();         // BD 141 brightness
        viewport.contrast = d.ReadBitDouble();           // BD 142 contrast
        d.ReadColor(s);                                  // CMC 63 ambient light colour
        h.ReadHandle();                                  // H 361 sun
    }
}

} // namespace morva::internal
