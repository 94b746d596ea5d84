// The shared object behind every dimension kind: the values common to all
// dimensions and the defining points of the kind, in the kind's order.
#pragma once

#include <memory>
#include <vector>

#include "ModelData_DrawingArrowType.hxx"
#include "ModelData_DrawingDimension.hxx"
#include "ModelData_DrawingElementVisitor.hxx"
#include "ModelData_DrawingText.hxx"
#include "ModelData_Point2d.hxx"

namespace morva {

class ModelData_DrawingDimensionImpl : public ModelData_DrawingElementImpl
{
public:
    ModelData_DrawingDimensionImpl(std::vector<ModelData_Point2d> points, double measurement)
        : myPoints(std::move(points)), myMeasurement(measurement)
    {
    }

    std::vector<ModelData_Point2d> myPoints;
    double myMeasurement;
    ModelData_DrawingText myText{nullptr};
    bool myAlignTextHorizontally = false;
    ModelData_DrawingDimension::ArrowheadPlacementType myPlacement = ModelData_DrawingDimension::Inside;
    ModelData_DrawingArrowType myFirstArrow = ModelData_DAT_ClosedFilled;
    ModelData_DrawingArrowType mySecondArrow = ModelData_DAT_ClosedFilled;
    //! Values of single kinds, unused by the others.
    int myKindValue = 0;
    bool myKindFlag = false;
};

//! The object of the dimension kind Handle.
template <typename Handle>
class ModelData_DrawingDimensionImplOf : public ModelData_DrawingDimensionImpl
{
public:
    using ModelData_DrawingDimensionImpl::ModelData_DrawingDimensionImpl;

    std::size_t TypeId() const noexcept override { return Handle::GetTypeId(); }

    void Accept(ModelData_DrawingElementVisitor& visitor,
                const std::shared_ptr<ModelData_BaseObjectImpl>& self) override
    {
        Handle element{ModelData_DrawingElement(std::static_pointer_cast<ModelData_DrawingElementImpl>(self))};
        visitor(element);
    }
};

} // namespace morva
