/*
 * Describes a diametric dimension over the common dimension implementation. Its three points
 * occupy slots 0 to 2 in constructor order, and the base class does the bounds and null checks for
 * each access. The starts-from-center choice is kept in the generic kind flag.
 */
#include "ModelData_DrawingDiametricDimension.hxx"

#include "ModelData_DrawingDimensionImpl.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

ModelData_DrawingDiametricDimension::ModelData_DrawingDiametricDimension(const ModelData_Point2d& firstPoint,
                                                                         const ModelData_Point2d& secondPoint,
                                                                         const ModelData_Point2d& thirdPoint,
                                                                         double measurement)
    : ModelData_DrawingDimension(std::make_shared<ModelData_DrawingDimensionImplOf<ModelData_DrawingDiametricDimension>>(
          std::vector<ModelData_Point2d>{firstPoint, secondPoint, thirdPoint}, measurement))
{
}

ModelData_DrawingDiametricDimension::ModelData_DrawingDiametricDimension(const ModelData_DrawingElement& element)
{
    // An element of another kind is not taken over. A matching one is shared, so a later
    // SetFirstPoint here also shows in the original.
    AssignIfKind(element, GetTypeId());
}

ModelData_Point2d ModelData_DrawingDiametricDimension::FirstPoint() const
{
    return PointAt(0);
}

void ModelData_DrawingDiametricDimension::SetFirstPoint(const ModelData_Point2d& point)
{
    // The slot number must stay in step with the list built in the constructor. The measurement is
    // not updated.
    SetPointAt(0, point);
}

ModelData_Point2d ModelData_DrawingDiametricDimension::SecondPoint() const
{
    return PointAt(1);
}

void ModelData_DrawingDiametricDimension::SetSecondPoint(const ModelData_Point2d& point)
{
    SetPointAt(1, point);
}

ModelData_Point2d ModelData_DrawingDiametricDimension::ThirdPoint() const
{
    return PointAt(2);
}

void ModelData_DrawingDiametricDimension::SetThirdPoint(const ModelData_Point2d& point)
{
    SetPointAt(2, point);
}

bool ModelData_DrawingDiametricDimension::StartsFromCenter() const
{
    // Starts as false, since the constructor leaves the flag at its default.
    return KindFlag();
}

void ModelData_DrawingDiametricDimension::SetStartsFromCenter(bool value)
{
    SetKindFlag(value);
}

std::size_t ModelData_DrawingDiametricDimension::GetTypeId() noexcept
{
    return ModelData_TypeIds::DiametricDimension;
}

ModelData_DrawingDiametricDimension::~ModelData_DrawingDiametricDimension() = default;

} // namespace morva
