// The driver layer of solids, regions and surfaces. After the entity's common
// data, R2000 to R2010 files store the ACIS data inline:
//
//   B  empty (1: no ACIS data follows)
//   B  unknown
//   BS format: 1 SAT text in blocks {BL length, RC bytes...} ended by a length
//      of 0, each byte stored encoded; 2 SAB binary up to its end marker
//      (End-of-ACIS-data, or End-of-ASM-data)
//
// From R2013 on AutoCAD stores the ACIS data in the data-storage section (the
// common data says whether it does), which is attached to the object after
// the object loop; other writers store it inline after the wireframe. Every
// version then stores the wireframe the drawing shows, which is read and
// dropped:
//
//   B  wireframe present; when 1:
//      B point present, 3BD point when 1; BL isolines; B isolines present,
//      when 1: BL wires and the wires; BL silhouettes, each {BL viewport, 3BD
//      target, 3BD direction, 3BD up, B perspective, B has wires, BL wires
//      and the wires when 1}
//   B  ACIS empty (again); from R2013, when 0: the inline data as above
//      after its empty bit (B unknown, BS format, the bytes)
//   R2007+: BL materials, each {BL index, BL, H material}
//   R2013+: B revision GUID present; BL, BS, BS, 8 RC (the GUID, stored
//      also when the bit is 0); BL end marker
//   3D solid, R2007+: H history
//   surfaces: BS u isolines, BS v isolines
//
// a wire being {RC type, BL selection marker, BS colour, BL ACIS index, BL
// points, 3BD each point, B transform present, when 1: 3BD x, y, z axes and
// translation, BD scale, B rotation, B reflection, B shear}.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include <ACISBase_ParsedData.hxx>

#include "DWGRM_ObjectDriver.hxx"

namespace morva::internal {

class DWGRM_ModelerGeometryDriver : public DWGRM_ObjectDriver
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;

    //! Receives the extracted ACIS bytes before they are parsed; may change them.
    virtual void PostProcessACISData(DWGBase_Bytes& bytes) const;

    //! The wireframe data after the first ACIS data, dropped.
    static void SkipWireframe(DWGRM_BitViewReader& data);
    //! The materials and the revision GUID after the second ACIS data, dropped.
    static void SkipMaterialsAndRevision(DWGRM_ObjectStreams& streams, const DWGRM_ObjectReadInfo& info);

    //! The inline ACIS data of an object, parsed; null when the object has
    //! none or the reader refused it (logged with handle).
    static Base_Handle<ACISBase_ParsedData> ReadACISData(const DWGRM_ModelerGeometryDriver& driver,
                                                         DWGRM_BitViewReader& data, uint64_t handle);

    //! SAT blocks, decoded; empty when a block runs past the stream.
    static DWGBase_Bytes DecodeSATBlock(DWGRM_BitViewReader& data);
    //! The bytes of the SAT blocks as stored, up to limit bytes in all; empty
    //! when a block runs past the stream or past the limit.
    static DWGBase_Bytes ReadSATBlocks(DWGRM_BitViewReader& data,
                                       std::size_t limit = std::numeric_limits<std::size_t>::max());
    //! Stored SAT bytes to text: a byte above 32 stands for 159 minus it, 9
    //! for a blank, any other for itself.
    static DWGBase_Bytes DecodeSATText(DWGBase_Bytes bytes);

    //! SAB bytes up to and with their end marker, or every byte left in the
    //! stream when there is none.
    static DWGBase_Bytes ReadSABData(DWGRM_BitViewReader& data);
    //! Whether the bytes (at least 34) end with SAB's End-of-ACIS-data (its
    //! last 19 bytes) or End-of-ASM-data (its last 18).
    static bool HasSABEndMarker(const DWGBase_Bytes& bytes);

    //! The format numbers of the inline data.
    static constexpr uint16_t kSATFormat = 1;
    static constexpr uint16_t kSABFormat = 2;
};

} // namespace morva::internal
