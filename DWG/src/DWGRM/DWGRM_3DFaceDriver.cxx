#include "DWGRM_3DFaceDriver.hxx"

namespace morva::internal {

void DWGRM_3DFaceDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                              const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_3DFace& face = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, face, info);

    const bool hasNoFlags = d.ReadBit(); // B has no invisible-edge flags
    const bool zIsZero = d.ReadBit();    // B z is zero
    DWGBase_Point3d& first = face.corners[0];
    first.x = d.ReadRawDouble(); // RD corner 1 x
    first.y = d.ReadRawDouble(); // RD corner 1 y
    if (!zIsZero) {
        first.z = d.ReadRawDouble(); // RD corner 1 z
    }
    for (int i = 1; i < 4; ++i) {
        const DWGBase_Point3d& previous = face.corners[i - 1];
        DWGBase_Point3d& corner = face.corners[i];
        corner.x = d.ReadBitDoubleWithDefault(previous.x); // DD corner x
        corner.y = d.ReadBitDoubleWithDefault(previous.y); // DD corner y
        corner.z = d.ReadBitDoubleWithDefault(previous.z); // DD corner z
    }
    if (!hasNoFlags) {
        d.ReadBitShort(); // BS invisible-edge flags, not kept
    }
}

} // namespace morva::internal
