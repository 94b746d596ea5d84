/*
 * Builds a linear dimension on top of the generic dimension storage, which takes an ordered list
 * of points, a measurement and an integer kind value. This class gives meaning to the slots: 0 and
 * 1 are the reference points, 2 is the dimension line point, and the kind value carries the
 * rotation. The point accessors map names to those indices.
 */
#include "ModelData_DrawingLinearDimension.hxx"

#include "ModelData_DrawingDimensionImpl.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

// The measurement is taken from the caller, not computed from the points. The order in the list
// fixes the indices used by every point accessor below.
ModelData_DrawingLinearDimension::ModelData_DrawingLinearDimension(const ModelData_Point2d& firstReferencePoint,
                                                                   const ModelData_Point2d& secondReferencePoint,
                                                                   const ModelData_Point2d& dimensionLinePoint,
                                                                   double measurement, RotationType rotation)
    : ModelData_DrawingDimension(std::make_shared<ModelData_DrawingDimensionImplOf<ModelData_DrawingLinearDimension>>(
          std::vector<ModelData_Point2d>{firstReferencePoint, secondReferencePoint, dimensionLinePoint}, measurement))
{
    SetKindValue(static_cast<int>(rotation));
}

ModelData_DrawingLinearDimension::ModelData_DrawingLinearDimension(const ModelData_DrawingElement& element)
{
    AssignIfKind(element, GetTypeId());
}

ModelData_Point2d ModelData_DrawingLinearDimension::FirstReferencePoint() const
{
    return PointAt(0);
}

void ModelData_DrawingLinearDimension::SetFirstReferencePoint(const ModelData_Point2d& point)
{
    SetPointAt(0, point);
}

ModelData_Point2d ModelData_DrawingLinearDimension::SecondReferencePoint() const
{
    return PointAt(1);
}

void ModelData_DrawingLinearDimension::SetSecondReferencePoint(const ModelData_Point2d& point)
{
    SetPointAt(1, point);
}

ModelData_Point2d ModelData_DrawingLinearDimension::DimensionLinePoint() const
{
    return PointAt(2);
}

void ModelData_DrawingLinearDimension::SetDimensionLinePoint(const ModelData_Point2d& point)
{
    SetPointAt(2, point);
}

// Casts back the int that the constructor stored, so the two casts must stay a matching pair.
ModelData_DrawingLinearDimension::RotationType ModelData_DrawingLinearDimension::Rotation() const
{
    return static_cast<RotationType>(KindValue());
}

std::size_t ModelData_DrawingLinearDimension::GetTypeId() noexcept
{
    return ModelData_TypeIds::LinearDimension;
}

ModelData_DrawingLinearDimension::~ModelData_DrawingLinearDimension() = default;

} // namespace morva
