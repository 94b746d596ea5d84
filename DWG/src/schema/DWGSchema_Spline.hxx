// A spline, given by control points or by fit points.
#pragma once

#include <cstdint>
#include <memory>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Spline : public DWGSchema_Object
{
public:
    DWGSchema_Spline() = default;
    ~DWGSchema_Spline() override;

    //! Makes an object with the defaults below, holding one reference, into out.
    static Base_Handle<DWGSchema_Spline>& Create(Base_Handle<DWGSchema_Spline>& out);

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    struct ControlPointsDataType
    {
        bool rational = false;
        bool closed = false;
        bool periodic = false;
        double knotTolerance = 1e-7;
        double controlPointTolerance = 1e-7;
        DWGBase_Vector<double> knots;
        //! One per control point when the data is weighted, else empty.
        DWGBase_Vector<double> weights;
        DWGBase_Vector<DWGBase_Point3d> controlPoints;
    };
    struct FitPointsDataType
    {
        double fitTolerance = 1e-7;
        DWGBase_Point3d startTangent;
        DWGBase_Point3d endTangent;
        DWGBase_Vector<DWGBase_Point3d> fitPoints;
    };
    enum KnotParameterization : uint32_t { ChordLength = 0, SquareRootChordLength = 1, Uniform = 2, Custom = 3 };

    //! Stays 0 for R2010 and earlier files.
    uint32_t knotParameterization = ChordLength;
    uint32_t degree = 0;
    //! At most one of the two is present after a read.
    std::unique_ptr<ControlPointsDataType> controlPoints;
    std::unique_ptr<FitPointsDataType> fitPoints;
};

} // namespace morva::internal
