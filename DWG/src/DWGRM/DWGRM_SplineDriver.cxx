#include "DWGRM_SplineDriver.hxx"

#include <memory>

#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

namespace {

// Smallest encodings of the repeated items: a BD is at least 2 bits, a 3BD 6.
constexpr uint32_t kMinBitDouble = 2;
constexpr uint32_t kMinPoint = 3 * kMinBitDouble;

DWGBase_Point3d ToPoint(const DWGRM_Point3d& p)
{
    return {p.x, p.y, p.z};
}

// The spline given by its control points. A count that the bits left cannot
// hold ends the read (the stream's overrun flag says so); what was read stays.
void ReadControlPoints(DWGRM_BitViewReader& d, DWGSchema_Spline& spline)
{
    spline.controlPoints = std::make_unique<DWGSchema_Spline::ControlPointsDataType>();
    DWGSchema_Spline::ControlPointsDataType& data = *spline.controlPoints;
    data.rational = d.ReadBit();                                      // B rational
    data.closed = d.ReadBit();                                        // B closed
    data.periodic = d.ReadBit();                                      // B periodic
    data.knotTolerance = d.ReadBitDouble();                           // BD knot tolerance
    data.controlPointTolerance = d.ReadBitDouble();                   // BD control-point tolerance
    const int32_t knotCount = static_cast<int32_t>(d.ReadBitLong());  // BL knot count
    const int32_t pointCount = static_cast<int32_t>(d.ReadBitLong()); // BL control-point count
    const bool weighted = d.ReadBit();                                // B weighted

    const uint32_t knots = d.BoundedCount(knotCount, kMinBitDouble);
    if (d.Overrun()) {
        return;
    }
    data.knots.reserve(knots);
    for (uint32_t i = 0; i < knots; ++i) {
        data.knots.push_back(d.ReadBitDouble()); // BD knot
    }
    const uint32_t points = d.BoundedCount(pointCount, weighted ? kMinPoint + kMinBitDouble : kMinPoint);
    if (d.Overrun()) {
        return;
    }
    data.controlPoints.reserve(points);
    if (weighted) {
        data.weights.reserve(points);
    }
    for (uint32_t i = 0; i < points; ++i) {
        data.controlPoints.push_back(ToPoint(d.Read3BitDouble())); // 3BD control point
        if (weighted) {
            data.weights.push_back(d.ReadBitDouble()); // BD weight
        }
    }
}

// The spline given by the points it passes through.
void ReadFitPoints(DWGRM_BitViewReader& d, DWGSchema_Spline& spline)
{
    spline.fitPoints = std::make_unique<DWGSchema_Spline::FitPointsDataType>();
    DWGSchema_Spline::FitPointsDataType& data = *spline.fitPoints;
    data.fitTolerance = d.ReadBitDouble();                       // BD fit tolerance
    data.startTangent = ToPoint(d.Read3BitDouble());             // 3BD start tangent
    data.endTangent = ToPoint(d.Read3BitDouble());               // 3BD end tangent
    const int32_t count = static_cast<int32_t>(d.ReadBitLong()); // BL fit-point count
    const uint32_t points = d.BoundedCount(count, kMinPoint);
    if (d.Overrun()) {
        return;
    }
    data.fitPoints.reserve(points);
    for (uint32_t i = 0; i < points; ++i) {
        data.fitPoints.push_back(ToPoint(d.Read3BitDouble())); // 3BD fit point
    }
}

// The stored knot parameterisation: 15 is the custom one.
uint32_t KnotParameterization(uint32_t stored)
{
    switch (stored) {
    case 1: return DWGSchema_Spline::SquareRootChordLength;
    case 2: return DWGSchema_Spline::Uniform;
    case 15: return DWGSchema_Spline::Custom;
    default: return DWGSchema_Spline::ChordLength;
    }
}

} // namespace

void DWGRM_SplineDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                              const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Spline& spline = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, spline, info);

    const uint32_t scenario = d.ReadBitLong(); // BL scenario
    if (Before(info.version, kR2013)) {
        spline.degree = d.ReadBitLong(); // BL degree
        if (scenario == 1) {
            ReadControlPoints(d, spline);
        } else if (scenario == 2) {
            ReadFitPoints(d, spline);
        }
        return;
    }
    // From R2013 the flags and the parameterisation tell the data form.
    const uint32_t flags = d.ReadBitLong();                              // BL spline flags
    spline.knotParameterization = KnotParameterization(d.ReadBitLong()); // BL knot parameterisation
    spline.degree = d.ReadBitLong();                                     // BL degree
    if ((flags & 8) && spline.knotParameterization != DWGSchema_Spline::Custom) {
        ReadFitPoints(d, spline);
    } else {
        ReadControlPoints(d, spline);
    }
}

} // namespace morva::internal
