#include "DWGRM_MTextDriver.hxx"

#include "DWGRM_TextPoints.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

namespace {

// Background flags: a fill behind the text, and (R2018) a frame around it.
constexpr uint32_t kBackgroundFill = 0x01;
constexpr uint32_t kTextFrame = 0x10;

// Column types as stored: none, static, dynamic.
constexpr uint16_t kStaticColumns = 1;
constexpr uint16_t kDynamicColumns = 2;

// The smallest BD: its two-bit code.
constexpr uint32_t kMinBitDoubleBits = 2;

void ReadBackground(DWGRM_ObjectStreams& streams, DWGSchema_MText& mtext)
{
    DWGRM_BitViewReader& d = streams.Data();
    const uint32_t flags = d.ReadBitLong(); // BL 90 background flags
    if (!(flags & (kBackgroundFill | kTextFrame))) {
        return;
    }
    DWGSchema_MText::Background background;
    background.fillScaleFactor = d.ReadBitDouble();        // BD 45 fill scale factor
    background.fillColor = d.ReadColor(streams.Strings()); // CMC 63 fill colour
    background.transparency = d.ReadBitLong();             // BL 441 transparency
    background.textFrame = (flags & kTextFrame) != 0;
    mtext.background = std::move(background);
}

void ReadColumns(DWGRM_BitViewReader& d, DWGSchema_MText::ColumnData& data)
{
    const uint16_t type = d.ReadBitShort(); // BS 75 column type
    if (type != kStaticColumns && type != kDynamicColumns) {
        return;
    }
    auto columns = std::make_unique<DWGSchema_MText::Columns>();
    columns->kind = type == kStaticColumns ? DWGSchema_MText::Columns::Static : DWGSchema_MText::Columns::Dynamic;
    const int32_t count = static_cast<int32_t>(d.ReadBitLong()); // BL 76 column count
    columns->count = count > 0 ? static_cast<uint32_t>(count) : 0;
    columns->width = d.ReadBitDouble();  // BD 48 column width
    columns->gutter = d.ReadBitDouble(); // BD 49 gutter
    columns->autoHeight = d.ReadBit();   // B 79 auto height
    columns->flowReversed = d.ReadBit(); // B 74 flow reversed
    if (columns->kind == DWGSchema_MText::Columns::Dynamic && !columns->autoHeight) {
        const uint32_t heights = d.BoundedCount(count, kMinBitDoubleBits);
        columns->heights.reserve(heights);
        for (uint32_t i = 0; i < heights; ++i) {
            columns->heights.push_back(d.ReadBitDouble()); // BD 50 column height
        }
    }
    data.columns = std::move(columns);
}

void ReadColumnData(DWGRM_ObjectStreams& streams, DWGSchema_MText& mtext)
{
    DWGRM_BitViewReader& d = streams.Data();
    if (!d.ReadBit()) { // B not annotative
        return;
    }
    auto data = std::make_unique<DWGSchema_MText::ColumnData>();
    data->version = d.ReadBitShort();                           // BS version
    data->defaultFlag = d.ReadBit();                            // B 70 default flag
    streams.Handles().ReadHandle();                             // H registered application
    data->attachment = d.ReadBitLong();                         // BL 71 attachment
    data->xAxisDirection = DWGRM_TextPoints::Read3BitDouble(d); // 3BD 11 x-axis direction
    data->insertionPoint = DWGRM_TextPoints::Read3BitDouble(d); // 3BD 10 insertion point
    data->referenceWidth = d.ReadBitDouble();                   // BD 41 reference width
    data->referenceHeight = d.ReadBitDouble();                  // BD 46 reference height
    data->extentsWidth = d.ReadBitDouble();                     // BD 42 extents width
    data->extentsHeight = d.ReadBitDouble();                    // BD 43 extents height
    ReadColumns(d, *data);
    mtext.columnData = std::move(data);
}

} // namespace

void DWGRM_MTextDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                             const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_MText& mtext = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    ReadEntityPrelude(streams, mtext, info);
    ReadMTextData(streams, mtext, info);
}

void DWGRM_MTextDriver::ReadMTextData(DWGRM_ObjectStreams& streams, DWGSchema_MText& mtext,
                                      const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    mtext.insertionPoint = DWGRM_TextPoints::Read3BitDouble(d); // 3BD 10 insertion point
    mtext.extrusion = DWGRM_TextPoints::Read3BitDouble(d);      // 3BD 210 extrusion
    mtext.xAxisDirection = DWGRM_TextPoints::Read3BitDouble(d); // 3BD 11 x-axis direction
    mtext.referenceWidth = d.ReadBitDouble();                   // BD 41 reference width
    if (Since(info.version, kR2007)) {
        mtext.referenceHeight = d.ReadBitDouble(); // BD 46 reference height
    }
    mtext.textHeight = d.ReadBitDouble();          // BD 40 text height
    mtext.attachment = d.ReadBitShort();           // BS 71 attachment
    mtext.drawingDirection = d.ReadBitShort();     // BS 72 drawing direction
    mtext.extentsHeight = d.ReadBitDouble();       // BD 43 extents height
    mtext.extentsWidth = d.ReadBitDouble();        // BD 42 extents width
    mtext.contents = streams.Strings().ReadText(); // T 1 contents
    streams.Handles().ReadHandle();                // H 7 text style
    mtext.lineSpacingStyle = d.ReadBitShort();     // BS 73 line spacing style
    mtext.lineSpacingFactor = d.ReadBitDouble();   // BD 44 line spacing factor
    mtext.flagBit = d.ReadBit();                   // B unknown
    if (Since(info.version, kR2007)) {
        ReadBackground(streams, mtext);
    }
    if (Since(info.version, kR2018)) {
        ReadColumnData(streams, mtext);
    }
}

} // namespace morva::internal
