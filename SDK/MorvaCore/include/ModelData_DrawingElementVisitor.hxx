// Visitor over the kinds of drawing elements: one visit per element class.
// The element is passed as a handle that shares the visited object, so a
// visit may change it in place.
#pragma once

#include "Base_Macros.hxx"

namespace morva {

class ModelData_DrawingCurveSet;
class ModelData_DrawingPiecewiseContour;
class ModelData_DrawingPointSet;
class ModelData_DrawingText;
class ModelData_DrawingHatch;
class ModelData_DrawingLinearDimension;
class ModelData_DrawingAngularDimension;
class ModelData_DrawingRadialDimension;
class ModelData_DrawingDiametricDimension;
class ModelData_DrawingArcLengthDimension;
class ModelData_DrawingLeader;

class MORVACORE_EXPORT ModelData_DrawingElementVisitor
{
public:
    virtual ~ModelData_DrawingElementVisitor();

    virtual void operator()(ModelData_DrawingCurveSet& element) = 0;
    virtual void operator()(ModelData_DrawingPiecewiseContour& element) = 0;
    virtual void operator()(ModelData_DrawingPointSet& element) = 0;
    virtual void operator()(ModelData_DrawingText& element) = 0;
    virtual void operator()(ModelData_DrawingHatch& element) = 0;
    virtual void operator()(ModelData_DrawingLinearDimension& element) = 0;
    virtual void operator()(ModelData_DrawingAngularDimension& element) = 0;
    virtual void operator()(ModelData_DrawingRadialDimension& element) = 0;
    virtual void operator()(ModelData_DrawingDiametricDimension& element) = 0;
    virtual void operator()(ModelData_DrawingArcLengthDimension& element) = 0;
    virtual void operator()(ModelData_DrawingLeader& element) = 0;
};

} // namespace morva
