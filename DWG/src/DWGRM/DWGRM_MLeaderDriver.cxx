#include "DWGRM_MLeaderDriver.hxx"

#include "DWGRM_TextPoints.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;
using DWGRM_TextPoints::kMin3BitDoubleBits;
using DWGRM_TextPoints::Read3BitDouble;

namespace {

// The fewest data bits that one item of each list can take: every field at
// its shortest code (handles and texts lie in streams of their own).
constexpr uint32_t kMinRootBits = 2 + 2 * kMin3BitDoubleBits + 2 + 2 + 2 + 2;
constexpr uint32_t kMinLineBits = 2 + 2 + 2;
constexpr uint32_t kMinBreakBits = 2 * kMin3BitDoubleBits;
constexpr uint32_t kMinSegmentBreakBits = 2 + 2;
constexpr uint32_t kMinBitDoubleBits = 2;
constexpr uint32_t kMinArrowheadBits = 1;
constexpr uint32_t kMinBlockLabelBits = 2 + 2;

// A signed BL count from the data stream, bounded by what the stream still
// holds. A negative count gives no items; an impossible one gives none and
// sets the overrun flag, which ends the read.
uint32_t ReadCount(DWGRM_BitViewReader& d, uint32_t minBitsPerItem)
{
    const int32_t count = static_cast<int32_t>(d.ReadBitLong()); // BL count
    return d.BoundedCount(count, minBitsPerItem);
}

// Returns false when the read must end (a refused count).
bool ReadLine(DWGRM_ObjectStreams& streams, DWGSchema_MLeader::Line& line, const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    const uint32_t points = ReadCount(d, kMin3BitDoubleBits); // BL point count
    if (d.Overrun()) {
        return false;
    }
    line.points.reserve(points);
    for (uint32_t i = 0; i < points; ++i) {
        line.points.push_back(Read3BitDouble(d)); // 3BD 10 point
    }
    // Breaks of the line: per broken segment its index and its start and end
    // point pairs. Read to keep the fields after them in place; not kept.
    const int32_t breakInfoCount = static_cast<int32_t>(d.ReadBitLong()); // BL break-information count
    line.breakInfoCount = breakInfoCount > 0 ? static_cast<uint32_t>(breakInfoCount) : 0;
    const uint32_t segments = d.BoundedCount(breakInfoCount, kMinSegmentBreakBits);
    for (uint32_t i = 0; i < segments && !d.Overrun(); ++i) {
        d.ReadBitLong();                                // BL 90 segment index
        const uint32_t pairs = ReadCount(d, kMinBreakBits); // BL start/end point pair count
        for (uint32_t j = 0; j < pairs; ++j) {
            Read3BitDouble(d); // 3BD 11 break start
            Read3BitDouble(d); // 3BD 12 break end
        }
    }
    if (d.Overrun()) {
        return false;
    }
    line.lineIndex = d.ReadBitLong(); // BL 91 leader-line index
    if (Since(info.version, kR2010)) {
        line.leaderType = d.ReadBitShort();          // BS 170 leader type
        line.color = d.ReadColor(streams.Strings()); // CMC 92 colour
        h.ReadHandle();                              // H 340 line type
        line.lineWeight = d.ReadBitLong();           // BL 171 line weight
        line.arrowSize = d.ReadBitDouble();          // BD 40 arrow size
        h.ReadHandle();                              // H 341 arrow symbol
        d.ReadBitLong();                             // BL 93 flags
    }
    return true;
}

// Returns false when the read must end (a refused count).
bool ReadRoot(DWGRM_ObjectStreams& streams, DWGSchema_MLeader::Root& root, const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    d.ReadBit();                              // B 290 content valid
    d.ReadBit();                              // B 291 unknown
    root.connectionPoint = Read3BitDouble(d); // 3BD 10 connection point
    root.direction = Read3BitDouble(d);       // 3BD 11 direction
    const uint32_t breaks = ReadCount(d, kMinBreakBits); // BL break count
    if (d.Overrun()) {
        return false;
    }
    root.breaks.reserve(breaks);
    for (uint32_t i = 0; i < breaks; ++i) {
        DWGSchema_MLeader::Break b;
        b.start = Read3BitDouble(d); // 3BD 12 break start
        b.end = Read3BitDouble(d);   // 3BD 13 break end
        root.breaks.push_back(b);
    }
    root.leaderIndex = d.ReadBitLong();                  // BL 90 leader index
    root.landingDistance = d.ReadBitDouble();            // BD 40 landing distance
    const uint32_t lines = ReadCount(d, kMinLineBits);   // BL line count
    if (d.Overrun()) {
        return false;
    }
    root.lines.reserve(lines);
    for (uint32_t i = 0; i < lines; ++i) {
        root.lines.emplace_back();
        if (!ReadLine(streams, root.lines.back(), info)) {
            return false;
        }
    }
    if (Since(info.version, kR2010)) {
        root.attachmentDirection = d.ReadBitShort(); // BS 271 attachment direction
    }
    return true;
}

void ReadTextContent(DWGRM_ObjectStreams& streams, DWGSchema_MLeader::TextContent& text)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& s = streams.Strings();
    text.labelText = s.ReadText();                  // T 304 label text
    text.normal = Read3BitDouble(d);                // 3BD 11 normal
    streams.Handles().ReadHandle();                 // H 340 text style
    text.location = Read3BitDouble(d);              // 3BD 12 location
    text.direction = Read3BitDouble(d);             // 3BD 13 direction
    text.rotation = d.ReadBitDouble();              // BD 42 rotation
    text.boundaryWidth = d.ReadBitDouble();         // BD 43 boundary width
    text.boundaryHeight = d.ReadBitDouble();        // BD 44 boundary height
    text.lineSpacingFactor = d.ReadBitDouble();     // BD 45 line spacing factor
    text.lineSpacingStyle = d.ReadBitShort();       // BS 170 line spacing style
    text.color = d.ReadColor(s);                    // CMC 90 colour
    text.alignment = d.ReadBitShort();              // BS 171 alignment
    text.flowDirection = d.ReadBitShort();          // BS 172 flow direction
    text.backgroundColor = d.ReadColor(s);          // CMC 91 background colour
    text.backgroundScaleFactor = d.ReadBitDouble(); // BD 141 background scale factor
    text.backgroundTransparency = d.ReadBitLong();  // BL 92 background transparency
    text.backgroundEnabled = d.ReadBit();           // B 291 background enabled
    text.backgroundMaskFill = d.ReadBit();          // B 292 background mask fill
    text.columnType = d.ReadBitShort();             // BS 173 column type
    text.textHeightAutomatic = d.ReadBit();         // B 293 text height automatic
    text.columnWidth = d.ReadBitDouble();           // BD 142 column width
    text.columnGutter = d.ReadBitDouble();          // BD 143 column gutter
    text.columnFlowReversed = d.ReadBit();          // B 294 column flow reversed
    const uint32_t sizes = ReadCount(d, kMinBitDoubleBits); // BL column-size count
    text.columnSizes.reserve(sizes);
    for (uint32_t i = 0; i < sizes; ++i) {
        text.columnSizes.push_back(d.ReadBitDouble()); // BD 144 column size
    }
    text.wordBreak = d.ReadBit(); // B 295 word break
    d.ReadBit();                  // B unknown
}

void ReadBlockContent(DWGRM_ObjectStreams& streams, DWGSchema_MLeader::BlockContent& block)
{
    DWGRM_BitViewReader& d = streams.Data();
    streams.Handles().ReadHandle();               // H 341 block
    block.normal = Read3BitDouble(d);             // 3BD 14 normal
    block.location = Read3BitDouble(d);           // 3BD 15 location
    block.scale = Read3BitDouble(d);              // 3BD 16 scale
    block.rotation = d.ReadBitDouble();           // BD 46 rotation
    block.color = d.ReadColor(streams.Strings()); // CMC 93 colour
    for (double& v : block.transformation) {
        v = d.ReadBitDouble(); // BD 47 transformation
    }
}

// The annotation context: roots, placement and the content. Returns false
// when the read must end (a refused count).
bool ReadContext(DWGRM_ObjectStreams& streams, DWGSchema_MLeader& leader, const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    const uint32_t roots = ReadCount(d, kMinRootBits); // BL root count
    if (d.Overrun()) {
        return false;
    }
    leader.leaderRoots.reserve(roots);
    for (uint32_t i = 0; i < roots; ++i) {
        leader.leaderRoots.emplace_back();
        if (!ReadRoot(streams, leader.leaderRoots.back(), info)) {
            return false;
        }
    }
    leader.overallScale = d.ReadBitDouble();         // BD 40 overall scale
    leader.contentBasePoint = Read3BitDouble(d);     // 3BD 10 content base point
    leader.textHeight = d.ReadBitDouble();           // BD 41 text height
    leader.contextArrowheadSize = d.ReadBitDouble(); // BD 140 arrowhead size
    leader.landingGap = d.ReadBitDouble();           // BD 145 landing gap
    leader.textLeftAttachment = d.ReadBitShort();    // BS 174 text left attachment
    leader.textRightAttachment = d.ReadBitShort();   // BS 175 text right attachment
    leader.textAlignment = d.ReadBitShort();         // BS 176 text alignment
    leader.attachmentType = d.ReadBitShort();        // BS 177 attachment type
    leader.hasTextContent = d.ReadBit();             // B 290 has text content
    if (leader.hasTextContent) {
        ReadTextContent(streams, leader.textContent);
    } else if (d.ReadBit()) { // B 296 has block content
        ReadBlockContent(streams, leader.blockContent);
    }
    if (d.Overrun()) {
        return false;
    }
    leader.basePoint = Read3BitDouble(d);     // 3BD 110 base point
    leader.baseDirection = Read3BitDouble(d); // 3BD 111 base direction
    leader.baseVertical = Read3BitDouble(d);  // 3BD 112 base vertical
    leader.normalReversed = d.ReadBit();      // B 297 normal reversed
    if (Since(info.version, kR2010)) {
        leader.textTopAttachment = d.ReadBitShort();    // BS 273 text top attachment
        leader.textBottomAttachment = d.ReadBitShort(); // BS 272 text bottom attachment
    }
    return true;
}

} // namespace

void DWGRM_MLeaderDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                               const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_MLeader& leader = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    DWGRM_BitViewReader& s = streams.Strings();
    ReadEntityPrelude(streams, leader, info);
    if (Since(info.version, kR2010)) {
        d.ReadBitShort(); // BS 270 version
    }
    if (!ReadContext(streams, leader, info)) {
        return;
    }

    // The overrides of the leader style.
    h.ReadHandle();                                                    // H 340 leader style
    d.ReadBitLong();                                                   // BL 90 override flags
    leader.leaderLineType = d.ReadBitLong();                           // BL 170 leader line type
    leader.leaderLineColor = d.ReadColor(s);                           // CMC 91 leader line colour
    h.ReadHandle();                                                    // H 341 line type
    leader.leaderLineWeight = d.ReadBitLong();                         // BL 171 leader line weight
    leader.landingEnabled = d.ReadBit();                               // B 290 landing enabled
    leader.dogLegEnabled = d.ReadBit();                                // B 291 dog-leg enabled
    leader.landingDistance = d.ReadBitDouble();                        // BD 41 landing distance
    leader.arrowhead = DWGRM_FindObject(info.objects, h.ReadHandle()); // H 342 arrowhead
    leader.arrowheadSize = d.ReadBitDouble();                          // BD 42 arrowhead size
    leader.contentType = d.ReadBitShort();                             // BS 172 content type
    h.ReadHandle();                                                    // H 343 text style
    d.ReadBitShort();                                                  // BS 173 text left attachment
    d.ReadBitShort();                                                  // BS 95 text right attachment
    d.ReadBitShort();                                                  // BS 174 text angle type
    d.ReadBitShort();                                                  // BS 175 text alignment
    leader.textColor = d.ReadColor(s);                                 // CMC 92 text colour
    leader.textFrameEnabled = d.ReadBit();                             // B 292 text frame enabled
    h.ReadHandle();                                                    // H 344 block
    leader.blockColor = d.ReadColor(s);                                // CMC 93 block colour
    leader.blockScale = Read3BitDouble(d);                             // 3BD 10 block scale
    leader.blockRotation = d.ReadBitDouble();                          // BD 43 block rotation
    leader.blockConnectionType = d.ReadBitShort();                     // BS 176 block connection type
    leader.annotative = d.ReadBit();                                   // B 293 annotative

    // From R2010 on every leader line has its own arrowhead.
    if (Before(info.version, kR2010)) {
        const uint32_t arrowheads = ReadCount(d, kMinArrowheadBits); // BL arrowhead count
        if (d.Overrun()) {
            return;
        }
        leader.arrowheadEntries.reserve(arrowheads);
        for (uint32_t i = 0; i < arrowheads; ++i) {
            DWGSchema_MLeader::ArrowheadEntry entry;
            entry.isDefault = d.ReadBit();                                    // B 94 is default
            entry.arrowhead = DWGRM_FindObject(info.objects, h.ReadHandle()); // H 345 arrowhead
            leader.arrowheadEntries.push_back(entry);
        }
    }
    const uint32_t labels = ReadCount(d, kMinBlockLabelBits); // BL block-label count
    if (d.Overrun()) {
        return;
    }
    leader.blockLabels.reserve(labels);
    for (uint32_t i = 0; i < labels; ++i) {
        DWGSchema_MLeader::BlockLabel label;
        h.ReadHandle();                  // H 330 attribute definition
        label.labelText = s.ReadText();  // T 302 label text
        d.ReadBitShort();                // BS 177 index
        label.width = d.ReadBitDouble(); // BD 44 width
        leader.blockLabels.push_back(std::move(label));
    }
    leader.textDirectionNegative = d.ReadBit(); // B 294 text direction negative
    d.ReadBitShort();                           // BS 178 alignment in the in-place editor
    leader.justification = d.ReadBitShort();    // BS 179 justification
    leader.scaleFactor = d.ReadBitDouble();     // BD 45 scale factor
    if (Since(info.version, kR2010)) {
        leader.attachmentDirection = d.ReadBitShort(); // BS 271 attachment direction
        leader.topAttachment = d.ReadBitShort();       // BS 273 top attachment
        leader.bottomAttachment = d.ReadBitShort();    // BS 272 bottom attachment
    }
    if (Since(info.version, kR2013)) {
        leader.textExtended = d.ReadBit(); // B 295 text extended
    }
}

} // namespace morva::internal
