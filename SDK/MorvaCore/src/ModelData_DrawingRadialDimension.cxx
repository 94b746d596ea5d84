/*
 * Builds a radial dimension from three points and a measurement, using the generic dimension
 * storage. The points sit at indices 0, 1 and 2 in constructor order, and the accessors address
 * them by those indices. Whether the dimension starts from the centre is a separate flag, reached
 * through the base class and not set by the constructor body.
 */
#include "ModelData_DrawingRadialDimension.hxx"

#include "ModelData_DrawingDimensionImpl.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

// The list must keep these three points in this order, or PointAt and SetPointAt would address the
// wrong one. The measurement is passed on as given.
ModelData_DrawingRadialDimension::ModelData_DrawingRadialDimension(const ModelData_Point2d& firstPoint,
                                                                   const ModelData_Point2d& secondPoint,
                                                                   const ModelData_Point2d& thirdPoint,
                                                                   double measurement)
    : ModelData_DrawingDimension(std::make_shared<ModelData_DrawingDimensionImplOf<ModelData_DrawingRadialDimension>>(
          std::vector<ModelData_Point2d>{firstPoint, secondPoint, thirdPoint}, measurement))
{
}

ModelData_DrawingRadialDimension::ModelData_DrawingRadialDimension(const ModelData_DrawingElement& element)
{
    AssignIfKind(element, GetTypeId());
}

ModelData_Point2d ModelData_DrawingRadialDimension::FirstPoint() const
{
    return PointAt(0);
}

void ModelData_DrawingRadialDimension::SetFirstPoint(const ModelData_Point2d& point)
{
    SetPointAt(0, point);
}

ModelData_Point2d ModelData_DrawingRadialDimension::SecondPoint() const
{
    return PointAt(1);
}

void ModelData_DrawingRadialDimension::SetSecondPoint(const ModelData_Point2d& point)
{
    SetPointAt(1, point);
}

ModelData_Point2d ModelData_DrawingRadialDimension::ThirdPoint() const
{
    return PointAt(2);
}

void ModelData_DrawingRadialDimension::SetThirdPoint(const ModelData_Point2d& point)
{
    SetPointAt(2, point);
}

bool ModelData_DrawingRadialDimension::StartsFromCenter() const
{
    return KindFlag();
}

// The constructor takes no such argument, so a caller that needs a particular value sets it
// afterwards.
void ModelData_DrawingRadialDimension::SetStartsFromCenter(bool value)
{
    SetKindFlag(value);
}

std::size_t ModelData_DrawingRadialDimension::GetTypeId() noexcept
{
    return ModelData_TypeIds::RadialDimension;
}

ModelData_DrawingRadialDimension::~ModelData_DrawingRadialDimension() = default;

} // namespace morva
