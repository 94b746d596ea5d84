/*
 * Provides what the dimension kinds have in common: measurement, text, arrows, tolerances and the
 * raw storage for their points. Each accessor fetches the shared implementation first; with none,
 * getters return a default and setters do nothing. Derived kinds give meaning to the point slots,
 * the kind value and the kind flag.
 */
#include "ModelData_DrawingDimension.hxx"

#include "ModelData_DrawingDimensionImpl.hxx"

namespace morva {

ModelData_DrawingDimension::ModelData_DrawingDimension(const ModelData_DrawingElement& element)
{
    // Tests for the common implementation class instead of one type id, so a dimension of any kind
    // can be viewed through this handle. The implementation is shared, not copied.
    if (element.ImplAs<ModelData_DrawingDimensionImpl>()) {
        SetImpl(element.SharedImpl());
    }
}

ModelData_DrawingDimension::ModelData_DrawingDimension(std::shared_ptr<ModelData_DrawingElementImpl> impl)
    : ModelData_DrawingElement(std::move(impl))
{
}

double ModelData_DrawingDimension::MeasurementValue() const
{
    const auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    // A stored measurement may also be 0.0, so this value alone does not reveal a missing
    // implementation.
    return impl ? impl->myMeasurement : 0.0;
}

void ModelData_DrawingDimension::SetMeasurementValue(double value)
{
    if (auto* impl = ImplAs<ModelData_DrawingDimensionImpl>()) {
        impl->myMeasurement = value;
    }
}

ModelData_DrawingText ModelData_DrawingDimension::Text() const
{
    const auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    // The fallback is a null text, which is also what a new dimension holds until SetText is
    // called.
    return impl ? impl->myText : ModelData_DrawingText(nullptr);
}

void ModelData_DrawingDimension::SetText(const ModelData_DrawingText& text)
{
    if (auto* impl = ImplAs<ModelData_DrawingDimensionImpl>()) {
        impl->myText = text;
    }
}

bool ModelData_DrawingDimension::AlignTextHorizontally() const
{
    const auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    return impl && impl->myAlignTextHorizontally;
}

void ModelData_DrawingDimension::SetAlignTextHorizontally(bool align)
{
    if (auto* impl = ImplAs<ModelData_DrawingDimensionImpl>()) {
        impl->myAlignTextHorizontally = align;
    }
}

ModelData_DrawingDimension::ArrowheadPlacementType ModelData_DrawingDimension::ArrowheadPlacement() const
{
    const auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    // Inside is also the initial value in the implementation, so a null handle and a fresh
    // dimension answer alike.
    return impl ? impl->myPlacement : Inside;
}

void ModelData_DrawingDimension::SetArrowheadPlacement(ArrowheadPlacementType placement)
{
    if (auto* impl = ImplAs<ModelData_DrawingDimensionImpl>()) {
        impl->myPlacement = placement;
    }
}

ModelData_DrawingArrowType ModelData_DrawingDimension::FirstArrowType() const
{
    const auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    // Matches the initial arrow type of a new dimension; the second arrow follows the same rule.
    return impl ? impl->myFirstArrow : ModelData_DAT_ClosedFilled;
}

void ModelData_DrawingDimension::SetFirstArrowType(ModelData_DrawingArrowType type)
{
    if (auto* impl = ImplAs<ModelData_DrawingDimensionImpl>()) {
        impl->myFirstArrow = type;
    }
}

ModelData_DrawingArrowType ModelData_DrawingDimension::SecondArrowType() const
{
    const auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    return impl ? impl->mySecondArrow : ModelData_DAT_ClosedFilled;
}

void ModelData_DrawingDimension::SetSecondArrowType(ModelData_DrawingArrowType type)
{
    if (auto* impl = ImplAs<ModelData_DrawingDimensionImpl>()) {
        impl->mySecondArrow = type;
    }
}

std::vector<ModelData_DrawingDimensionToleranceAttribute> ModelData_DrawingDimension::ToleranceAttributes() const
{
    std::vector<ModelData_DrawingDimensionToleranceAttribute> result;
    for (const ModelData_DrawingElementAttribute& attribute : Attributes()) {
        // Attributes of all kinds share one list, so the type id picks out the tolerances. Their
        // order is kept, and each result shares its implementation with the listed attribute.
        if (attribute.TypeId() == ModelData_DrawingDimensionToleranceAttribute::GetTypeId()) {
            result.emplace_back(attribute);
        }
    }
    return result;
}

ModelData_Point2d ModelData_DrawingDimension::PointAt(std::size_t index) const
{
    const auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    // An index past the end gives a default point, so a wrong slot number in a derived kind shows
    // up as a wrong position, not as an error.
    return impl && index < impl->myPoints.size() ? impl->myPoints[index] : ModelData_Point2d();
}

void ModelData_DrawingDimension::SetPointAt(std::size_t index, const ModelData_Point2d& point)
{
    auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    // The number of points is set at construction and never grows here: with three points, writing
    // to index 3 is ignored.
    if (impl && index < impl->myPoints.size()) {
        impl->myPoints[index] = point;
    }
}

int ModelData_DrawingDimension::KindValue() const
{
    const auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    // What the number means depends on the kind; arc length dimensions store their extension line
    // type in it.
    return impl ? impl->myKindValue : 0;
}

void ModelData_DrawingDimension::SetKindValue(int value)
{
    if (auto* impl = ImplAs<ModelData_DrawingDimensionImpl>()) {
        impl->myKindValue = value;
    }
}

bool ModelData_DrawingDimension::KindFlag() const
{
    const auto* impl = ImplAs<ModelData_DrawingDimensionImpl>();
    return impl && impl->myKindFlag;
}

void ModelData_DrawingDimension::SetKindFlag(bool flag)
{
    if (auto* impl = ImplAs<ModelData_DrawingDimensionImpl>()) {
        impl->myKindFlag = flag;
    }
}

ModelData_DrawingDimension::~ModelData_DrawingDimension() = default;

} // namespace morva
