/*
 * Describes an angular dimension as a thin handle over the common dimension implementation. The
 * named points are fixed slots in its point list: 0 center, 1 first, 2 second, 3 arc point. The
 * constructor fills the slots and the accessors read and write them through the base class.
 */
#include "ModelData_DrawingAngularDimension.hxx"

#include "ModelData_DrawingDimensionImpl.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

ModelData_DrawingAngularDimension::ModelData_DrawingAngularDimension(const ModelData_Point2d& center,
                                                                     const ModelData_Point2d& firstPoint,
                                                                     const ModelData_Point2d& secondPoint,
                                                                     const ModelData_Point2d& arcPoint, double angle)
    : ModelData_DrawingDimension(std::make_shared<ModelData_DrawingDimensionImplOf<ModelData_DrawingAngularDimension>>(
          std::vector<ModelData_Point2d>{center, firstPoint, secondPoint, arcPoint}, angle))
{
}

ModelData_DrawingAngularDimension::ModelData_DrawingAngularDimension(const ModelData_DrawingElement& element)
{
    // Shares the element's implementation if its type id matches, so edits through either handle
    // are seen by both.
    AssignIfKind(element, GetTypeId());
}

ModelData_Point2d ModelData_DrawingAngularDimension::Center() const
{
    return PointAt(0);
}

void ModelData_DrawingAngularDimension::SetCenter(const ModelData_Point2d& point)
{
    // Changes the point alone; the stored angle is not recalculated.
    SetPointAt(0, point);
}

ModelData_Point2d ModelData_DrawingAngularDimension::FirstPoint() const
{
    return PointAt(1);
}

void ModelData_DrawingAngularDimension::SetFirstPoint(const ModelData_Point2d& point)
{
    SetPointAt(1, point);
}

ModelData_Point2d ModelData_DrawingAngularDimension::SecondPoint() const
{
    return PointAt(2);
}

void ModelData_DrawingAngularDimension::SetSecondPoint(const ModelData_Point2d& point)
{
    SetPointAt(2, point);
}

ModelData_Point2d ModelData_DrawingAngularDimension::ArcPoint() const
{
    return PointAt(3);
}

void ModelData_DrawingAngularDimension::SetArcPoint(const ModelData_Point2d& point)
{
    SetPointAt(3, point);
}

std::size_t ModelData_DrawingAngularDimension::GetTypeId() noexcept
{
    return ModelData_TypeIds::AngularDimension;
}

ModelData_DrawingAngularDimension::~ModelData_DrawingAngularDimension() = default;

} // namespace morva
