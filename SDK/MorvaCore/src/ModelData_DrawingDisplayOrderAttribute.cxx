/*
 * Carries a display order number as an element attribute. A generic attribute can be turned back
 * into this type through its type id, and then shares the same implementation.
 */
#include "ModelData_DrawingDisplayOrderAttribute.hxx"

#include "ModelData_TypeIds.hxx"

namespace morva {

namespace {

class DisplayOrderAttributeImpl : public ModelData_DrawingElementAttributeImpl
{
public:
    explicit DisplayOrderAttributeImpl(std::size_t order) : myOrder(order) {}

    std::size_t TypeId() const noexcept override { return ModelData_DrawingDisplayOrderAttribute::GetTypeId(); }
    std::size_t Order() const noexcept { return myOrder; }

private:
    // Private and without a setter: an order is fixed at construction, so to change it a new
    // attribute has to be made.
    std::size_t myOrder;
};

} // namespace

ModelData_DrawingDisplayOrderAttribute::ModelData_DrawingDisplayOrderAttribute(std::size_t order)
    : ModelData_DrawingElementAttribute(std::make_shared<DisplayOrderAttributeImpl>(order))
{
}

ModelData_DrawingDisplayOrderAttribute::ModelData_DrawingDisplayOrderAttribute(
    const ModelData_DrawingElementAttribute& attribute)
{
    if (attribute.TypeId() == GetTypeId()) {
        SetImpl(attribute.SharedImpl());
    }
}

std::size_t ModelData_DrawingDisplayOrderAttribute::Order() const noexcept
{
    const auto* impl = ImplAs<DisplayOrderAttributeImpl>();
    // A null attribute reads as order 0, the same as one created with 0.
    return impl ? impl->Order() : 0;
}

std::size_t ModelData_DrawingDisplayOrderAttribute::GetTypeId() noexcept
{
    return ModelData_TypeIds::DisplayOrderAttribute;
}

ModelData_DrawingDisplayOrderAttribute::~ModelData_DrawingDisplayOrderAttribute() = default;

} // namespace morva
