#include "DWGRM_HeaderSectionReader.hxx"

#include <string>

#include <Base_ProgressStatus.hxx>

#include "DWGBase_Exception.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

namespace {

using DWGRM_Version::Before;
using DWGRM_Version::Since;
using DWGRM_Version::kR2007;
using DWGRM_Version::kR2010;
using DWGRM_Version::kR2013;

void SkipBits(DWGRM_BitViewReader& in, int n)
{
    for (int i = 0; i < n; ++i) {
        in.ReadBit();
    }
}
void SkipBitShorts(DWGRM_BitViewReader& in, int n)
{
    for (int i = 0; i < n; ++i) {
        in.ReadBitShort();
    }
}
void SkipBitLongs(DWGRM_BitViewReader& in, int n)
{
    for (int i = 0; i < n; ++i) {
        in.ReadBitLong();
    }
}
void SkipBitDoubles(DWGRM_BitViewReader& in, int n)
{
    for (int i = 0; i < n; ++i) {
        in.ReadBitDouble();
    }
}
void SkipRawDoubles(DWGRM_BitViewReader& in, int n)
{
    for (int i = 0; i < n; ++i) {
        in.ReadRawDouble();
    }
}
void SkipRawChars(DWGRM_BitViewReader& in, int n)
{
    for (int i = 0; i < n; ++i) {
        in.ReadRawChar();
    }
}
void SkipTexts(DWGRM_BitViewReader& in, int n)
{
    for (int i = 0; i < n; ++i) {
        in.ReadText();
    }
}
void SkipHandles(DWGRM_BitViewReader& in, int n)
{
    for (int i = 0; i < n; ++i) {
        in.ReadHandle();
    }
}

// The paper-space and model-space blocks of variables share one layout.
void SkipSpaceBlock(DWGRM_BitViewReader& data, DWGRM_BitViewReader& handles)
{
    SkipBitDoubles(data, 9); // BD 10/20/30: INSBASE, EXTMIN, EXTMAX
    SkipRawDoubles(data, 4); // RD 10/20: LIMMIN, LIMMAX
    SkipBitDoubles(data, 10); // BD: ELEVATION, UCSORG, UCSXDIR, UCSYDIR
    SkipHandles(handles, 2); // H 345/346: UCSNAME, UCSORTHOREF
    data.ReadBitShort();     // BS 79: UCSORTHOVIEW
    handles.ReadHandle();    // H: UCSBASE
    SkipBitDoubles(data, 18); // BD: the six orthographic UCS origins
}

} // namespace

std::size_t DWGRM_HeaderSectionReader::DataOffset(int32_t version, int32_t maintenance) noexcept
{
    if (Before(version, kR2010)) {
        return 20;
    }
    if (Before(version, DWGRM_Version::kR2018) && maintenance >= 0 && maintenance <= 3) {
        return 20;
    }
    return 24;
}

uint64_t DWGRM_HeaderSectionReader::StoredDataSize(DWGRD_ByteSpan bytes, int32_t version, int32_t maintenance,
                                                   const char* what)
{
    const std::size_t offset = DataOffset(version, maintenance);
    const std::size_t available = bytes.Size();
    if (available < offset) {
        throw DWGBase_Exception(std::string(what) + " section of " + std::to_string(available)
                                + " bytes is shorter than its data offset " + std::to_string(offset));
    }
    uint64_t size = 0;
    const std::size_t width = offset - 16; // 4 or 8 bytes, little-endian
    for (std::size_t i = 0; i < width; ++i) {
        size |= static_cast<uint64_t>(bytes.begin[16 + i]) << (8 * i);
    }
    const uint64_t left = available - offset;
    return size > left ? left : size;
}

DWGRM_BitViewReader DWGRM_HeaderSectionReader::DataView(DWGRD_ByteSpan bytes, int32_t version, int32_t maintenance)
{
    const uint64_t size = StoredDataSize(bytes, version, maintenance, "header-variables");
    const uint8_t* data = bytes.begin + DataOffset(version, maintenance);
    return DWGRM_BitViewReader(data, bytes.end, 0, size * 8, version);
}

DWGRM_HeaderVariables DWGRM_HeaderSectionReader::Read(DWGRD_Section& section, int32_t version, int32_t maintenance)
{
    Base_ProgressStatus freshStatus;
    const DWGRD_ByteSpan bytes = section.data.Bytes(freshStatus);
    const DWGRM_BitViewReader view = DataView(bytes, version, maintenance);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::SplitHeaderStreams(view, version);
    return ReadVariables(streams, version);
}

DWGRM_HeaderVariables DWGRM_HeaderSectionReader::ReadVariables(DWGRM_ObjectStreams& streams, int32_t version)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& s = streams.Strings();
    DWGRM_BitViewReader& h = streams.Handles();
    const bool r2000 = Before(version, kR2007);
    const bool since2007 = Since(version, kR2007);
    DWGRM_HeaderVariables vars;

    SkipBitDoubles(d, 4); // BD: unnamed
    SkipTexts(s, 4);      // T: unnamed
    SkipBitLongs(d, 2);   // BL: unnamed
    if (r2000) {
        d.ReadHandle(); // H: current viewport entity header (data stream)
    }
    SkipBits(d, 9); // B: DIMASO, DIMSHO, PLINEGEN, ORTHOMODE, REGENMODE, FILLMODE, QTEXTMODE, PSLTSCALE, LIMCHECK
    if (since2007) {
        d.ReadBit(); // B: unnamed
    }
    SkipBits(d, 11); // B: USRTIMER, SKPOLY, ANGDIR, SPLFRAME, MIRRTEXT, WORLDVIEW, TILEMODE, PLIMCHECK,
                     //    VISRETAIN, DISPSILH, PELLIPSE
    SkipBitShorts(d, 8); // BS: PROXYGRAPHICS, TREEDEPTH, LUNITS, LUPREC, AUNITS, AUPREC, ATTMODE, PDMODE
    if (since2007) {
        SkipBitLongs(d, 3); // BL: unnamed
    }
    SkipBitShorts(d, 14); // BS: USERI1-5, SPLINESEGS, SURFU, SURFV, SURFTYPE, SURFTAB1, SURFTAB2, SPLINETYPE,
                          //     SHADEDGE, SHADEDIF
    vars.unitMode = d.ReadBitShort(); // BS 70: UNITMODE
    SkipBitShorts(d, 4);  // BS: MAXACTVP, ISOLINES, CMLJUST, TEXTQLTY
    SkipBitDoubles(d, 21); // BD: LTSCALE ... CELTSCALE
    s.ReadText();          // T: MENUNAME
    SkipBitLongs(d, 4);    // BL: TDCREATE, TDUPDATE (day, milliseconds)
    if (since2007) {
        SkipBitLongs(d, 3); // BL: unnamed
    }
    SkipBitLongs(d, 4); // BL: TDINDWG, TDUSRTIMER
    d.ReadColor(s);     // CMC 62: CECOLOR
    d.ReadHandle();     // H: HANDSEED (data stream)
    SkipHandles(h, 3);  // H: CLAYER, TEXTSTYLE, CELTYPE
    if (since2007) {
        h.ReadHandle(); // H: CMATERIAL
    }
    SkipHandles(h, 2); // H: DIMSTYLE, CMLSTYLE
    d.ReadBitDouble(); // BD: PSVPSCALE
    SkipSpaceBlock(d, h); // paper space
    SkipSpaceBlock(d, h); // model space
    SkipTexts(s, 2);      // T: DIMPOST, DIMAPOST
    SkipBitDoubles(d, 9); // BD: DIMSCALE, DIMASZ, DIMEXO, DIMDLI, DIMEXE, DIMRND, DIMDLE, DIMTP, DIMTM
    if (since2007) {
        SkipBitDoubles(d, 2); // BD: DIMFXL, DIMJOGANG
        d.ReadBitShort();     // BS: DIMTFILL
        d.ReadColor(s);       // CMC: DIMTFILLCLR
    }
    SkipBits(d, 6);      // B: DIMTOL, DIMLIM, DIMTIH, DIMTOH, DIMSE1, DIMSE2
    SkipBitShorts(d, 3); // BS: DIMTAD, DIMZIN, DIMAZIN
    if (since2007) {
        d.ReadBitShort(); // BS: DIMARCSYM
    }
    SkipBitDoubles(d, 9); // BD: DIMTXT, DIMCEN, DIMTSZ, DIMALTF, DIMLFAC, DIMTVP, DIMTFAC, DIMGAP, DIMALTRND
    d.ReadBit();          // B: DIMALT
    d.ReadBitShort();     // BS: DIMALTD
    SkipBits(d, 4);       // B: DIMTOFL, DIMSAH, DIMTIX, DIMSOXD
    d.ReadColor(s);       // CMC: DIMCLRD
    d.ReadColor(s);       // CMC: DIMCLRE
    d.ReadColor(s);       // CMC: DIMCLRT
    SkipBitShorts(d, 11); // BS: DIMADEC ... DIMJUST
    SkipBits(d, 2);       // B: DIMSD1, DIMSD2
    SkipBitShorts(d, 4);  // BS: DIMTOLJ, DIMTZIN, DIMALTZ, DIMALTTZ
    d.ReadBit();          // B: DIMUPT
    d.ReadBitShort();     // BS: DIMATFIT
    if (since2007) {
        d.ReadBit(); // B: DIMFXLON
    }
    if (Since(version, kR2010)) {
        d.ReadBit();       // B: DIMTXTDIRECTION
        d.ReadBitDouble(); // BD: DIMALTMZF
        s.ReadText();      // T: DIMALTMZS
        d.ReadBitDouble(); // BD: DIMMZF
        s.ReadText();      // T: DIMMZS
    }
    SkipHandles(h, 5); // H: DIMTXSTY, DIMLDRBLK, DIMBLK, DIMBLK1, DIMBLK2
    if (since2007) {
        SkipHandles(h, 3); // H: DIMLTYPE, DIMLTEX1, DIMLTEX2
    }
    SkipBitShorts(d, 2); // BS: DIMLWD, DIMLWE
    SkipHandles(h, 9);   // H: block, layer, style, line type, view, UCS, viewport, app id, dim style controls
    if (r2000) {
        h.ReadHandle(); // H: viewport entity header control
    }
    SkipHandles(h, 2);                       // H: group and multiline style dictionaries
    vars.namedObjectsDictionary = h.ReadHandle(); // H: named-objects dictionary
    SkipBitShorts(d, 2); // BS: TSTACKALIGN, TSTACKSIZE
    SkipTexts(s, 2);     // T: HYPERLINKBASE, STYLESHEET
    SkipHandles(h, 3);   // H: layout, plot settings and plot style dictionaries
    if (since2007) {
        SkipHandles(h, 3); // H: material, colour and visual style dictionaries
    }
    if (Since(version, kR2013)) {
        h.ReadHandle(); // H: unnamed
    }
    d.ReadBitLong();                         // BL: flags
    vars.insertionUnits = d.ReadBitShort();  // BS: INSUNITS
    const uint16_t plotStyleType = d.ReadBitShort(); // BS: CEPSNTYPE
    if (plotStyleType == 3) {
        h.ReadHandle(); // H: CPSNID
    }
    SkipTexts(s, 2); // T: FINGERPRINTGUID, VERSIONGUID
    if (since2007) {
        SkipRawChars(d, 6);      // RC: SORTENTS, INDEXCTL, HIDETEXT, XCLIPFRAME, DIMASSOC, HALOGAP
        SkipBitShorts(d, 2);     // BS: OBSCUREDCOLOR, INTERSECTIONCOLOR
        SkipRawChars(d, 2);      // RC: OBSCUREDLTYPE, INTERSECTIONDISPLAY
        vars.projectName = s.ReadText(); // T: PROJECTNAME
    }
    vars.paperSpaceBlockRecord = h.ReadHandle(); // H: *PAPER_SPACE block record
    vars.modelSpaceBlockRecord = h.ReadHandle(); // H: *MODEL_SPACE block record
    SkipHandles(h, 3); // H: line types BYLAYER, BYBLOCK, CONTINUOUS
    if (r2000) {
        // Four more shorts end the R2000 variables; read so that the stream
        // stops where the stored data does.
        SkipBitShorts(d, 4); // BS: unnamed
        return vars;
    }

    d.ReadBit();          // B: CAMERADISPLAY
    SkipBitLongs(d, 2);   // BL: unnamed
    SkipBitDoubles(d, 6); // BD: unnamed, STEPSPERSEC, STEPSIZE, 3DDWFPREC, LENSLENGTH, CAMERAHEIGHT
    SkipRawChars(d, 2);   // RC: SOLIDHIST, SHOWHIST
    SkipBitDoubles(d, 6); // BD: PSOLWIDTH, PSOLHEIGHT, LOFTANG1, LOFTANG2, LOFTMAG1, LOFTMAG2
    d.ReadBitShort();     // BS: LOFTPARAM
    d.ReadRawChar();      // RC: LOFTNORMALS
    SkipBitDoubles(d, 3); // BD: LATITUDE, LONGITUDE, NORTHDIRECTION
    d.ReadBitLong();      // BL: TIMEZONE
    SkipRawChars(d, 4);   // RC: LIGHTGLYPHDISPLAY, TILEMODELIGHTSYNCH, DWFFRAME, DGNFRAME
    d.ReadBit();          // B: unnamed
    d.ReadColor(s);       // CMC: INTERFERECOLOR
    SkipHandles(h, 2);    // H: INTERFEREOBJVS, INTERFEREVPVS
    vars.dragVisualStyle = h.ReadHandle(); // H: DRAGVS
    vars.shadowMode = d.ReadRawChar();     // RC: CSHADOW
    d.ReadBitDouble();                     // BD: unnamed
    return vars;
}

} // namespace morva::internal
