#include "DWGRM_DimensionDriver.hxx"

#include "DWGRM_Version.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_DimensionDriver::ReadCommonDimensionData(DWGRM_ObjectStreams& streams, DWGSchema_Dimension& dimension,
                                                    const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();

    if (Since(info.version, kR2010)) {
        d.ReadRawChar(); // RC 280 class version
    }
    dimension.extrusion = Read3d(d);                          // 3BD 210 extrusion
    const DWGRM_Point2d midpoint = d.Read2RawDouble();        // 2RD 11 text midpoint
    dimension.textMidpoint = {midpoint.x, midpoint.y};
    dimension.elevation = d.ReadBitDouble();                  // BD 31 elevation
    d.ReadRawChar();                                          // RC 70 flags
    dimension.userText = streams.Strings().ReadText();        // T 1 user text
    dimension.textRotation = d.ReadBitDouble();               // BD 53 text rotation
    dimension.horizontalDirection = d.ReadBitDouble();        // BD 51 horizontal direction
    dimension.insertionScale = Read3d(d);                     // 3BD 41-43 insertion scale
    dimension.insertionRotation = d.ReadBitDouble();          // BD 54 insertion rotation
    dimension.attachmentPoint = d.ReadBitShort();             // BS 71 attachment point
    dimension.lineSpacingStyle = d.ReadBitShort();            // BS 72 line spacing style
    dimension.lineSpacingFactor = d.ReadBitDouble();          // BD 41 line spacing factor
    dimension.actualMeasurement = d.ReadBitDouble();          // BD 42 actual measurement
    if (Since(info.version, kR2007)) {
        dimension.firstFlag = d.ReadBit();       // B 73
        dimension.flipFirstArrow = d.ReadBit();  // B 74 flip first arrow
        dimension.flipSecondArrow = d.ReadBit(); // B 75 flip second arrow
    }
    const DWGRM_Point2d clone = d.Read2RawDouble(); // 2RD 12 clone insertion point
    dimension.cloneInsertionPoint = {clone.x, clone.y};

    h.ReadHandle();                                                                    // H 3 dimension style
    dimension.block = DWGRM_FindAs<DWGSchema_BlockHeader>(info.objects, h.ReadHandle()); // H 2 block
}

void DWGRM_DimensionDriver::ReadDimensionPrelude(DWGRM_ObjectStreams& streams, DWGSchema_Dimension& dimension,
                                                 const DWGRM_ObjectReadInfo& info)
{
    if (ReadEntityPrelude(streams, dimension, info)) {
        ReadCommonDimensionData(streams, dimension, info);
    }
}

void DWGRM_DimensionDriver::ReadRadialFields(DWGRM_BitViewReader& d, DWGBase_Point3d& first,
                                             DWGBase_Point3d& second, double& leaderLength)
{
    first = Read3d(d);                // 3BD first definition point
    second = Read3d(d);               // 3BD second definition point
    leaderLength = d.ReadBitDouble(); // BD 40 leader length
}

} // namespace morva::internal
