/*
 * Describes an arc length dimension on top of the common dimension implementation. Slots 0, 1 and
 * 2 of the point list hold the center and the two end points. The extension line type and the
 * pointer flag have no fields of their own: they live in the kind value and kind flag that the
 * base class keeps for single kinds.
 */
#include "ModelData_DrawingArcLengthDimension.hxx"

#include "ModelData_DrawingDimensionImpl.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

ModelData_DrawingArcLengthDimension::ModelData_DrawingArcLengthDimension(const ModelData_Point2d& center,
                                                                         const ModelData_Point2d& firstPoint,
                                                                         const ModelData_Point2d& secondPoint,
                                                                         double measurement,
                                                                         ExtensionLineType extensionLine)
    : ModelData_DrawingDimension(std::make_shared<ModelData_DrawingDimensionImplOf<ModelData_DrawingArcLengthDimension>>(
          std::vector<ModelData_Point2d>{center, firstPoint, secondPoint}, measurement))
{
    // The implementation's constructor takes only points and a measurement, so the extension line
    // type is stored once the object exists.
    SetKindValue(static_cast<int>(extensionLine));
}

ModelData_DrawingArcLengthDimension::ModelData_DrawingArcLengthDimension(const ModelData_DrawingElement& element)
{
    // Takes over the element's implementation only when its type id is that of an arc length
    // dimension; the object is shared, not copied.
    AssignIfKind(element, GetTypeId());
}

ModelData_Point2d ModelData_DrawingArcLengthDimension::Center() const
{
    return PointAt(0);
}

void ModelData_DrawingArcLengthDimension::SetCenter(const ModelData_Point2d& point)
{
    // The stored measurement stays as it was when a point moves.
    SetPointAt(0, point);
}

ModelData_Point2d ModelData_DrawingArcLengthDimension::FirstPoint() const
{
    return PointAt(1);
}

void ModelData_DrawingArcLengthDimension::SetFirstPoint(const ModelData_Point2d& point)
{
    SetPointAt(1, point);
}

ModelData_Point2d ModelData_DrawingArcLengthDimension::SecondPoint() const
{
    return PointAt(2);
}

void ModelData_DrawingArcLengthDimension::SetSecondPoint(const ModelData_Point2d& point)
{
    SetPointAt(2, point);
}

ModelData_DrawingArcLengthDimension::ExtensionLineType ModelData_DrawingArcLengthDimension::ExtensionLine() const
{
    // Reverses the cast made in the constructor. Without an implementation the kind value is 0, so
    // the result is the enumerator with that value, if there is one.
    return static_cast<ExtensionLineType>(KindValue());
}

bool ModelData_DrawingArcLengthDimension::HasPointer() const
{
    // False until SetHasPointer is called, and also when there is no implementation.
    return KindFlag();
}

void ModelData_DrawingArcLengthDimension::SetHasPointer(bool value)
{
    SetKindFlag(value);
}

std::size_t ModelData_DrawingArcLengthDimension::GetTypeId() noexcept
{
    return ModelData_TypeIds::ArcLengthDimension;
}

ModelData_DrawingArcLengthDimension::~ModelData_DrawingArcLengthDimension() = default;

} // namespace morva
