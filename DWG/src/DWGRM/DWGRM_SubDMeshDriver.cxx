#include "DWGRM_SubDMeshDriver.hxx"

namespace morva::internal {

namespace {

// Smallest encodings of the repeated items: a 3BD is 6 bits at least, a BL
// and a BD 2.
constexpr uint32_t kMinPoint = 6;
constexpr uint32_t kMinBitLong = 2;
constexpr uint32_t kMinBitDouble = 2;

} // namespace

void DWGRM_SubDMeshDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_SubDMesh& mesh = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, mesh, info);

    d.ReadBitShort(); // BS version
    d.ReadBit();      // B blend crease
    d.ReadBitLong();  // BL subdivision level

    // A count that the bits left cannot hold ends the read; what was read
    // stays.
    const int32_t vertexCount = static_cast<int32_t>(d.ReadBitLong()); // BL vertex count
    const uint32_t vertices = d.BoundedCount(vertexCount, kMinPoint);
    if (d.Overrun()) {
        return;
    }
    mesh.vertices.reserve(vertices);
    for (uint32_t i = 0; i < vertices; ++i) {
        const DWGRM_Point3d p = d.Read3BitDouble(); // 3BD vertex
        mesh.vertices.push_back({p.x, p.y, p.z});
    }
    const int32_t faceListSize = static_cast<int32_t>(d.ReadBitLong()); // BL face-list size
    const uint32_t faceValues = d.BoundedCount(faceListSize, kMinBitLong);
    if (d.Overrun()) {
        return;
    }
    mesh.faceList.reserve(faceValues);
    for (uint32_t i = 0; i < faceValues; ++i) {
        mesh.faceList.push_back(static_cast<int32_t>(d.ReadBitLong())); // BL face-list value
    }
    const int32_t edgeCount = static_cast<int32_t>(d.ReadBitLong()); // BL edge count
    const uint32_t edges = d.BoundedCount(edgeCount, 2 * kMinBitLong);
    if (d.Overrun()) {
        return;
    }
    mesh.edgeList.reserve(2 * std::size_t(edges));
    for (uint32_t i = 0; i < edges; ++i) {
        mesh.edgeList.push_back(static_cast<int32_t>(d.ReadBitLong())); // BL edge start
        mesh.edgeList.push_back(static_cast<int32_t>(d.ReadBitLong())); // BL edge end
    }
    const int32_t creaseCount = static_cast<int32_t>(d.ReadBitLong()); // BL crease count
    const uint32_t creases = d.BoundedCount(creaseCount, kMinBitDouble);
    if (d.Overrun()) {
        return;
    }
    mesh.creases.reserve(creases);
    for (uint32_t i = 0; i < creases; ++i) {
        mesh.creases.push_back(d.ReadBitDouble()); // BD crease
    }
    d.ReadBitLong(); // BL trailing value
}

} // namespace morva::internal
