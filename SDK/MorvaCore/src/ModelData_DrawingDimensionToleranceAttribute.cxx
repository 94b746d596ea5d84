/*
 * Attaches a lower and an upper tolerance to a dimension as an attribute. The values live in a
 * shared implementation whose type id lets ToleranceAttributes() find them among a dimension's
 * other attributes.
 */
#include "ModelData_DrawingDimensionToleranceAttribute.hxx"

#include "ModelData_TypeIds.hxx"

namespace morva {

namespace {

class ToleranceAttributeImpl : public ModelData_DrawingElementAttributeImpl
{
public:
    // The limits are stored as given, with no check of their order or sign.
    ToleranceAttributeImpl(double lower, double upper) : myLower(lower), myUpper(upper) {}

    std::size_t TypeId() const noexcept override { return ModelData_DrawingDimensionToleranceAttribute::GetTypeId(); }

    double myLower;
    double myUpper;
};

} // namespace

ModelData_DrawingDimensionToleranceAttribute::ModelData_DrawingDimensionToleranceAttribute(double lower, double upper)
    : ModelData_DrawingElementAttribute(std::make_shared<ToleranceAttributeImpl>(lower, upper))
{
}

ModelData_DrawingDimensionToleranceAttribute::ModelData_DrawingDimensionToleranceAttribute(
    const ModelData_DrawingElementAttribute& attribute)
{
    // The id check comes first because the getters expect this implementation class. On a match,
    // both handles refer to the same object.
    if (attribute.TypeId() == GetTypeId()) {
        SetImpl(attribute.SharedImpl());
    }
}

double ModelData_DrawingDimensionToleranceAttribute::Lower() const noexcept
{
    const auto* impl = ImplAs<ToleranceAttributeImpl>();
    // Zero is also a possible limit, so it does not tell a null attribute from a real one.
    return impl ? impl->myLower : 0.0;
}

double ModelData_DrawingDimensionToleranceAttribute::Upper() const noexcept
{
    const auto* impl = ImplAs<ToleranceAttributeImpl>();
    return impl ? impl->myUpper : 0.0;
}

std::size_t ModelData_DrawingDimensionToleranceAttribute::GetTypeId() noexcept
{
    return ModelData_TypeIds::DimensionToleranceAttribute;
}

ModelData_DrawingDimensionToleranceAttribute::~ModelData_DrawingDimensionToleranceAttribute() = default;

} // namespace morva
