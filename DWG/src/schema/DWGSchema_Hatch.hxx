// A filled or patterned area bounded by boundary paths. Each path is kept as
// a list of curve objects of the curve classes: one light-weight polyline for
// a polyline path, lines, arcs (circles with an arc range), elliptic arcs and
// splines for an edge path. The hatch owns these curves; they are not in the
// drawing's object map and are not visited.
#pragma once

#include <cstdint>

#include "DWGBase_Geometry.hxx"
#include "DWGBase_Types.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Hatch : public DWGSchema_Object
{
public:
    //! One line family of a hatch pattern.
    struct HatchPatternLine
    {
        double angle = 0.0; //!< radians
        DWGBase_Point2d basePoint;
        DWGBase_Point2d offset;
        //! Dash and gap lengths, in order.
        DWGBase_Vector<double> dashes;
    };
    //! The curves of one boundary path, in edge order.
    using Path = DWGBase_Vector<Base_Handle<DWGSchema_Object>>;

    //! Pattern types as stored; any other stored value reads as UserDefined.
    enum PatternType : uint32_t { UserDefined = 0, Predefined = 1, Custom = 2 };
    //! Path flag of a polyline path.
    static constexpr uint32_t kPolylinePath = 0x02;

    DWGSchema_Hatch() = default;
    ~DWGSchema_Hatch() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_String patternName;
    bool associative = false;
    //! A solid fill has no pattern.
    bool solidFill = false;
    uint16_t style = 0;
    //! Pattern lines are doubled crosswise.
    bool doubled = false;
    double patternScale = 1.0;
    double patternAngle = 0.0; //!< radians
    //! One per path: whether it is a polyline path.
    DWGBase_Vector<bool> polylinePaths;
    //! The stored flags of each path, in path order.
    DWGBase_Vector<uint32_t> pathFlags;
    uint32_t patternType = UserDefined;
    DWGBase_Vector<Path> paths;
    DWGBase_Vector<HatchPatternLine> patternLines;
};

} // namespace morva::internal
