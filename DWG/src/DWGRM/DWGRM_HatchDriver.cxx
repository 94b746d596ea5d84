#include "DWGRM_HatchDriver.hxx"

#include <memory>

#include "DWGRM_Version.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Spline.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

namespace {

// Smallest encodings of the counted items, in bits, for the count guards.
constexpr uint32_t kMinPathBits = 2 + 2 + 2;    // BL flags, BL edge count, BL boundary-object count
constexpr uint32_t kMinEdgeBits = 8 + 8;        // RC type, then at least a spline's BL, B, B, BL, BL
constexpr uint32_t kMinGradientColorBits = 2 + 12; // BD shift, CMC of BS, BL and RC
constexpr uint32_t kMinPatternLineBits = 5 * 2 + 2; // five BD, BS dash count
constexpr uint32_t kRawPointBits = 2 * 64;          // 2RD
constexpr uint32_t kMinHandleBits = 8;

// Counts are stored signed: a negative one means nothing follows.
int32_t SignedLong(DWGRM_BitViewReader& d)
{
    return static_cast<int32_t>(d.ReadBitLong());
}

int16_t SignedShort(DWGRM_BitViewReader& d)
{
    return static_cast<int16_t>(d.ReadBitShort());
}

DWGBase_Point3d ReadRawPoint(DWGRM_BitViewReader& d)
{
    const DWGRM_Point2d p = d.Read2RawDouble();
    return {p.x, p.y, 0.0};
}

void ReadGradient(DWGRM_ObjectStreams& streams)
{
    DWGRM_BitViewReader& d = streams.Data();
    d.ReadBitLong();   // BL 450 gradient fill
    d.ReadBitLong();   // BL 451 reserved
    d.ReadBitDouble(); // BD 460 gradient angle
    d.ReadBitDouble(); // BD 461 gradient shift
    d.ReadBitLong();   // BL 452 single-colour gradient
    d.ReadBitDouble(); // BD 462 gradient tint
    const uint32_t colors = d.BoundedCount(SignedLong(d), kMinGradientColorBits); // BL 453 gradient colour count
    for (uint32_t i = 0; i < colors && !d.Overrun(); ++i) {
        d.ReadBitDouble();                // BD 463 colour shift
        d.ReadColor(streams.Strings());   // CMC 63 colour
    }
    streams.Strings().ReadText(); // T 470 gradient name
}

void ReadPolylinePath(DWGRM_BitViewReader& d, DWGSchema_Hatch::Path& path)
{
    const bool hasBulges = d.ReadBit(); // B 72 has bulges
    const bool closed = d.ReadBit();    // B 73 closed
    const uint32_t count = d.BoundedCount(SignedLong(d), kRawPointBits + (hasBulges ? 2 : 0)); // BL 91 vertex count
    Base_Handle<DWGSchema_LWPolyline> polyline;
    DWGSchema_LWPolyline::Create(polyline);
    polyline->closed = closed;
    polyline->points.reserve(count);
    polyline->bulges.reserve(count);
    for (uint32_t i = 0; i < count && !d.Overrun(); ++i) {
        const DWGRM_Point2d p = d.Read2RawDouble();                       // 2RD 10 vertex
        polyline->points.push_back({p.x, p.y});
        polyline->bulges.push_back(hasBulges ? d.ReadBitDouble() : 0.0); // BD 42 bulge
    }
    path.push_back(std::move(polyline));
}

Base_Handle<DWGSchema_Object> ReadLineEdge(DWGRM_BitViewReader& d)
{
    Base_Handle<DWGSchema_Line> line;
    DWGSchema_Line::Create(line);
    line->startPoint = ReadRawPoint(d); // 2RD 10 start
    line->endPoint = ReadRawPoint(d);   // 2RD 11 end
    return line;
}

Base_Handle<DWGSchema_Object> ReadCircularArcEdge(DWGRM_BitViewReader& d)
{
    Base_Handle<DWGSchema_Circle> circle;
    DWGSchema_Circle::Create(circle);
    circle->center = ReadRawPoint(d);   // 2RD 10 centre
    circle->radius = d.ReadBitDouble(); // BD 40 radius
    DWGSchema_Circle::ArcRange range;
    range.startAngle = d.ReadBitDouble(); // BD 50 start angle
    range.endAngle = d.ReadBitDouble();   // BD 51 end angle
    range.counterClockwise = d.ReadBit(); // B 73 counter-clockwise
    circle->arcRange = range;
    return circle;
}

Base_Handle<DWGSchema_Object> ReadEllipticArcEdge(DWGRM_BitViewReader& d)
{
    Base_Handle<DWGSchema_Ellipse> ellipse;
    DWGSchema_Ellipse::Create(ellipse);
    ellipse->center = ReadRawPoint(d);       // 2RD 10 centre
    ellipse->majorAxis = ReadRawPoint(d);    // 2RD 11 end of the major axis, from the centre
    ellipse->axisRatio = d.ReadBitDouble();  // BD 40 minor-to-major ratio
    ellipse->startAngle = d.ReadBitDouble(); // BD 50 start angle
    ellipse->endAngle = d.ReadBitDouble();   // BD 51 end angle
    ellipse->counterClockwise = d.ReadBit(); // B 73 counter-clockwise
    return ellipse;
}

Base_Handle<DWGSchema_Object> ReadSplineEdge(DWGRM_BitViewReader& d, int32_t version)
{
    Base_Handle<DWGSchema_Spline> spline;
    DWGSchema_Spline::Create(spline);
    auto data = std::make_unique<DWGSchema_Spline::ControlPointsDataType>();
    spline->degree = d.ReadBitLong();  // BL 94 degree
    const bool rational = d.ReadBit(); // B 73 rational
    data->periodic = d.ReadBit();      // B 74 periodic
    const uint32_t knots = d.BoundedCount(SignedLong(d), 2); // BL 95 knot count
    const uint32_t controlBits = kRawPointBits + (rational ? 2 : 0);
    const uint32_t controls = d.BoundedCount(SignedLong(d), controlBits); // BL 96 control-point count
    data->knots.reserve(knots);
    for (uint32_t i = 0; i < knots && !d.Overrun(); ++i) {
        data->knots.push_back(d.ReadBitDouble()); // BD 40 knot
    }
    data->controlPoints.reserve(controls);
    if (rational) {
        data->weights.reserve(controls);
    }
    for (uint32_t i = 0; i < controls && !d.Overrun(); ++i) {
        data->controlPoints.push_back(ReadRawPoint(d)); // 2RD 10 control point
        if (rational) {
            data->weights.push_back(d.ReadBitDouble()); // BD 42 weight
        }
    }
    spline->controlPoints = std::move(data);
    if (Since(version, kR2010)) {
        auto fit = std::make_unique<DWGSchema_Spline::FitPointsDataType>();
        const uint32_t count = d.BoundedCount(SignedLong(d), kRawPointBits); // BL 97 fit-point count
        if (count > 0) {
            fit->fitPoints.reserve(count);
            for (uint32_t i = 0; i < count && !d.Overrun(); ++i) {
                fit->fitPoints.push_back(ReadRawPoint(d)); // 2RD 11 fit point
            }
            fit->startTangent = ReadRawPoint(d); // 2RD 12 start tangent
            fit->endTangent = ReadRawPoint(d);   // 2RD 13 end tangent
        }
        spline->fitPoints = std::move(fit);
    }
    return spline;
}

//! False when an edge of an unknown type ends the path: its data has no
//! known length, so nothing after it can be found.
bool ReadEdgePath(DWGRM_BitViewReader& d, int32_t version, DWGSchema_Hatch::Path& path)
{
    const uint32_t count = d.BoundedCount(SignedLong(d), kMinEdgeBits); // BL 93 edge count
    path.reserve(count);
    for (uint32_t i = 0; i < count && !d.Overrun(); ++i) {
        switch (d.ReadRawChar()) { // RC 72 edge type
        case DWGRM_HatchDriver::LineEdge: path.push_back(ReadLineEdge(d)); break;
        case DWGRM_HatchDriver::CircularArcEdge: path.push_back(ReadCircularArcEdge(d)); break;
        case DWGRM_HatchDriver::EllipticArcEdge: path.push_back(ReadEllipticArcEdge(d)); break;
        case DWGRM_HatchDriver::SplineEdge: path.push_back(ReadSplineEdge(d, version)); break;
        default: return false;
        }
    }
    return true;
}

//! The boundary paths; false when an unknown edge type stopped them. Sets
//! hasPixelSize when a path's flags ask for the pixel size.
bool ReadBoundaryPaths(DWGRM_ObjectStreams& streams, DWGSchema_Hatch& hatch, int32_t version, bool& hasPixelSize)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    const uint32_t count = d.BoundedCount(SignedLong(d), kMinPathBits); // BL 91 path count
    hatch.pathFlags.reserve(count);
    hatch.polylinePaths.reserve(count);
    hatch.paths.reserve(count);
    for (uint32_t i = 0; i < count && !d.Overrun(); ++i) {
        const uint32_t flags = d.ReadBitLong(); // BL 92 path flags
        const bool polyline = (flags & DWGSchema_Hatch::kPolylinePath) != 0;
        hasPixelSize = hasPixelSize || (flags & 0x04) != 0;
        hatch.pathFlags.push_back(flags);
        hatch.polylinePaths.push_back(polyline);
        DWGSchema_Hatch::Path path;
        bool known = true;
        if (polyline) {
            ReadPolylinePath(d, path);
        } else {
            known = ReadEdgePath(d, version, path);
        }
        if (known) {
            const uint32_t objects = h.BoundedCount(SignedLong(d), kMinHandleBits); // BL 97 boundary-object count
            for (uint32_t j = 0; j < objects && !h.Overrun(); ++j) {
                h.ReadHandle(); // H 330 boundary object
            }
        }
        hatch.paths.push_back(std::move(path));
        if (!known) {
            return false;
        }
    }
    return true;
}

void ReadPattern(DWGRM_BitViewReader& d, DWGSchema_Hatch& hatch)
{
    hatch.patternAngle = d.ReadBitDouble(); // BD 52 pattern angle
    hatch.patternScale = d.ReadBitDouble(); // BD 41 pattern scale or spacing
    hatch.doubled = d.ReadBit();            // B 77 double
    const uint32_t lines = d.BoundedCount(SignedShort(d), kMinPatternLineBits); // BS 78 pattern-line count
    hatch.patternLines.reserve(lines);
    for (uint32_t i = 0; i < lines && !d.Overrun(); ++i) {
        DWGSchema_Hatch::HatchPatternLine line;
        line.angle = d.ReadBitDouble();       // BD 53 angle
        line.basePoint.x = d.ReadBitDouble(); // BD 43 base x
        line.basePoint.y = d.ReadBitDouble(); // BD 44 base y
        line.offset.x = d.ReadBitDouble();    // BD 45 offset x
        line.offset.y = d.ReadBitDouble();    // BD 46 offset y
        const uint32_t dashes = d.BoundedCount(SignedShort(d), 2); // BS 79 dash count
        line.dashes.reserve(dashes);
        for (uint32_t j = 0; j < dashes && !d.Overrun(); ++j) {
            line.dashes.push_back(d.ReadBitDouble()); // BD 49 dash length
        }
        hatch.patternLines.push_back(std::move(line));
    }
}

} // namespace

void DWGRM_HatchDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                             const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Hatch& hatch = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, hatch, info);

    if (Since(info.version, kR2004)) {
        ReadGradient(streams);
    }
    d.ReadBitDouble();                                // BD 30 elevation
    d.Read3BitDouble();                               // 3BD 210 extrusion
    hatch.patternName = streams.Strings().ReadText(); // T 2 pattern name
    hatch.solidFill = d.ReadBit();                    // B 70 solid fill
    hatch.associative = d.ReadBit();                  // B 71 associative
    bool hasPixelSize = false;
    if (!ReadBoundaryPaths(streams, hatch, info.version, hasPixelSize)) {
        return; // an unknown edge type: what follows cannot be found
    }
    hatch.style = d.ReadBitShort();                    // BS 75 style
    const uint16_t patternType = d.ReadBitShort();     // BS 76 pattern type
    hatch.patternType = patternType <= DWGSchema_Hatch::Custom ? uint32_t(patternType)
                                                                : uint32_t(DWGSchema_Hatch::UserDefined);
    if (!hatch.solidFill) {
        ReadPattern(d, hatch);
    }
    if (hasPixelSize) {
        d.ReadBitDouble(); // BD 47 pixel size
    }
    const uint32_t seeds = d.BoundedCount(SignedLong(d), kRawPointBits); // BL 98 seed-point count
    for (uint32_t i = 0; i < seeds && !d.Overrun(); ++i) {
        d.Read2RawDouble(); // 2RD 10 seed point
    }
}

} // namespace morva::internal
