#include "DWGRM_LayoutDriver.hxx"

#include "DWGRM_Version.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Viewport.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_LayoutDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                              const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Layout& layout = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& s = streams.Strings();
    DWGRM_BitViewReader& h = streams.Handles();
    ReadObjectPrelude(streams, info);

    // Plot settings.
    layout.pageSetupName = s.ReadText();    // T 1 page setup name
    layout.printerName = s.ReadText();      // T 2 printer or configuration
    d.ReadBitShort();                       // BS 70 plot layout flags
    layout.leftMargin = d.ReadBitDouble();   // BD 40 left margin
    layout.bottomMargin = d.ReadBitDouble(); // BD 41 bottom margin
    layout.rightMargin = d.ReadBitDouble();  // BD 42 right margin
    layout.topMargin = d.ReadBitDouble();    // BD 43 top margin
    layout.paperWidth = d.ReadBitDouble();   // BD 44 paper width
    layout.paperHeight = d.ReadBitDouble();  // BD 45 paper height
    layout.paperSizeName = s.ReadText();     // T 4 paper size
    d.Read2BitDouble();                      // 2BD 46, 47 plot origin
    d.ReadBitShort();                        // BS 72 paper units
    layout.plotRotation = d.ReadBitShort();  // BS 73 plot rotation
    d.ReadBitShort();                        // BS 74 plot type
    d.Read2BitDouble();                      // 2BD 48, 49 window minimum
    d.Read2BitDouble();                      // 2BD 140, 141 window maximum
    if (Is(info.version, kR2000)) {
        s.ReadText(); // T 6 plot view name
    } else {
        h.ReadHandle(); // H 6 plot view
    }
    layout.realWorldUnits = d.ReadBitDouble(); // BD 142 real-world units
    layout.drawingUnits = d.ReadBitDouble();   // BD 143 drawing units
    layout.styleSheet = s.ReadText();          // T 7 current style sheet
    d.ReadBitShort();                          // BS 75 scale type
    layout.scaleFactor = d.ReadBitDouble();    // BD 147 scale factor
    d.Read2BitDouble();                        // 2BD 148, 149 paper image origin
    if (Since(info.version, kR2007)) {
        d.ReadBitShort(); // BS 76 shade plot mode
        d.ReadBitShort(); // BS 77 shade plot resolution level
        d.ReadBitShort(); // BS 78 shade plot custom DPI
        h.ReadHandle();   // H 333 shade plot
    }

    // Layout.
    layout.name = s.ReadText(); // T 1 layout name
    layout.paperSpaceBlock = DWGRM_FindAs<DWGSchema_BlockHeader>(info.objects, h.ReadHandle()); // H 330 paper space block
    layout.tabOrder = static_cast<int32_t>(d.ReadBitLong()); // BL 71 tab order
    d.ReadBitShort();                                         // BS 70 layout flags
    layout.lastActiveViewport = DWGRM_FindAs<DWGSchema_Viewport>(info.objects, h.ReadHandle()); // H 331 last active viewport
    d.Read3BitDouble(); // 3BD 13 UCS origin
    d.Read2RawDouble(); // 2RD 10 limits minimum
    d.Read2RawDouble(); // 2RD 11 limits maximum
    d.Read3BitDouble(); // 3BD 12 insertion base
    d.Read3BitDouble(); // 3BD 16 UCS x axis
    d.Read3BitDouble(); // 3BD 17 UCS y axis
    d.ReadBitDouble();  // BD 146 elevation
    d.ReadBitShort();   // BS 76 orthographic view type
    d.Read3BitDouble(); // 3BD 14 extents minimum
    d.Read3BitDouble(); // 3BD 15 extents maximum
    h.ReadHandle();     // H 346 base UCS
    h.ReadHandle();     // H 345 named UCS
    if (Since(info.version, kR2007)) {
        const uint32_t count = h.BoundedCount(static_cast<int32_t>(d.ReadBitLong()), 8); // BL viewport count
        layout.viewports.reserve(count);
        for (uint32_t i = 0; i < count && !h.Overrun(); ++i) {
            if (const auto* viewport = DWGRM_FindAs<DWGSchema_Viewport>(info.objects, h.ReadHandle())) { // H viewport
                layout.viewports.push_back(viewport);
            }
        }
    }
}

} // namespace morva::internal
