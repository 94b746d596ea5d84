#include "DWGRM_ComplexEntityDriver.hxx"

namespace morva::internal {

namespace {

DWGBase_Point3d Point(const DWGRM_Point3d& p)
{
    return {p.x, p.y, p.z};
}

// Smallest encodings, in bits: a BD takes at least 2, a handle 8.
constexpr uint32_t kObjectSegmentDataBits = 6 * 2;
constexpr uint32_t kValuedSegmentDataBits = 7 * 2;
constexpr uint32_t kArcDataBits = 11 * 2;
constexpr uint32_t kHandleBits = 8;

//! Reads one group; false when a count could not be held by the bits left,
//! which ends the object's read.
bool ReadGroup(DWGRM_ObjectStreams& streams, const DWGRM_ObjectReadInfo& info, DWGSchema_ComplexEntity::Group& group)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();

    const int32_t storedObjects = static_cast<int32_t>(d.ReadBitLong()); // BL object segment count
    const uint32_t objects = h.BoundedCount(d.BoundedCount(storedObjects, kObjectSegmentDataBits), kHandleBits);
    if (d.Overrun() || h.Overrun()) {
        return false;
    }
    group.objectSegments.reserve(objects);
    for (uint32_t i = 0; i < objects && !d.Overrun() && !h.Overrun(); ++i) {
        DWGSchema_ComplexEntity::ObjectSegment segment;
        segment.start = Point(d.Read3BitDouble()); // 3BD start point
        segment.end = Point(d.Read3BitDouble());   // 3BD end point
        segment.object = DWGRM_FindAs<DWGSchema_Object>(info.objects, h.ReadHandle()); // H object
        group.objectSegments.push_back(segment);
    }

    const uint32_t valued = d.BoundedCount(static_cast<int32_t>(d.ReadBitLong()), kValuedSegmentDataBits); // BL valued segment count
    if (d.Overrun()) {
        return false;
    }
    group.valuedSegments.reserve(valued);
    for (uint32_t i = 0; i < valued && !d.Overrun(); ++i) {
        DWGSchema_ComplexEntity::ValuedSegment segment;
        segment.start = Point(d.Read3BitDouble()); // 3BD start point
        segment.end = Point(d.Read3BitDouble());   // 3BD end point
        segment.value = d.ReadBitDouble();         // BD value
        group.valuedSegments.push_back(segment);
    }

    const uint32_t arcs = d.BoundedCount(static_cast<int32_t>(d.ReadBitLong()), kArcDataBits); // BL arc count
    if (d.Overrun()) {
        return false;
    }
    group.arcs.reserve(arcs);
    for (uint32_t i = 0; i < arcs && !d.Overrun(); ++i) {
        DWGSchema_ComplexEntity::Arc arc;
        arc.centre = Point(d.Read3BitDouble()); // 3BD centre
        arc.normal = Point(d.Read3BitDouble()); // 3BD normal
        arc.radius = d.ReadBitDouble();         // BD radius
        arc.start = Point(d.Read3BitDouble());  // 3BD start point
        arc.sweepAngle = d.ReadBitDouble();     // BD sweep angle
        group.arcs.push_back(arc);
    }
    return true;
}

} // namespace

void DWGRM_ComplexEntityDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                     const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_ComplexEntity& entity = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    ReadEntityPrelude(streams, entity, info);
    if (ReadGroup(streams, info, entity.first)) {
        ReadGroup(streams, info, entity.second);
    }
}

} // namespace morva::internal
