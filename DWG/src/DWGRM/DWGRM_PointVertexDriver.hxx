// The one read of the vertices that are only a point: those of polygon
// meshes and of polyface meshes.
#pragma once

#include "DWGRM_TypedDriver.hxx"

namespace morva::internal {

template <typename Schema>
class DWGRM_PointVertexDriver : public DWGRM_TypedDriver<Schema>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override
    {
        Schema& vertex = DWGRM_TypedDriver<Schema>::As(object);
        DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
        DWGRM_BitViewReader& d = streams.Data();
        DWGRM_ObjectDriver::ReadEntityPrelude(streams, vertex, info);

        d.ReadRawChar();                            // RC flags
        const DWGRM_Point3d p = d.Read3BitDouble(); // 3BD point
        vertex.point = {p.x, p.y, p.z};
    }
};

} // namespace morva::internal
