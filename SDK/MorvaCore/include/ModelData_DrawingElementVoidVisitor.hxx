// Drawing element visitor whose visits do nothing.
#pragma once

#include "Base_Macros.hxx"
#include "ModelData_DrawingElementVisitor.hxx"

namespace morva {

//! Every visit does nothing; derived visitors override the ones they need.
class MORVACORE_EXPORT ModelData_DrawingElementVoidVisitor : public ModelData_DrawingElementVisitor
{
public:
    ~ModelData_DrawingElementVoidVisitor() override;

    void operator()(ModelData_DrawingCurveSet&) override {}
    void operator()(ModelData_DrawingPiecewiseContour&) override {}
    void operator()(ModelData_DrawingPointSet&) override {}
    void operator()(ModelData_DrawingText&) override {}
    void operator()(ModelData_DrawingHatch&) override {}
    void operator()(ModelData_DrawingLinearDimension&) override {}
    void operator()(ModelData_DrawingAngularDimension&) override {}
    void operator()(ModelData_DrawingRadialDimension&) override {}
    void operator()(ModelData_DrawingDiametricDimension&) override {}
    void operator()(ModelData_DrawingArcLengthDimension&) override {}
    void operator()(ModelData_DrawingLeader&) override {}
};

} // namespace morva
