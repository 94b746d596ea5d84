/*
 * Implements the part shared by all kinds of text modifier: a kind tag and a range kept in a
 * shared object. Concrete kinds either hand in a new object or ask to share an existing one, and
 * the accessors here read it without knowing the value type.
 */
#include "ModelData_DrawingTextModifier.hxx"

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextModifier::ModelData_DrawingTextModifier(
    std::shared_ptr<ModelData_DrawingTextModifierImpl> impl)
    : ModelData_BaseObject(std::move(impl))
{
}

ModelData_DrawingTextModifier::ModelData_DrawingTextModifier(const ModelData_DrawingTextModifier& other,
                                                             ModifierType type)
{
    // The kind test protects the later static casts to the concrete value type. On a mismatch
    // nothing is attached, so Type() gives Undefined.
    if (!other.IsNull() && other.Type() == type) {
        SetImpl(other.SharedImpl());
    }
}

ModelData_DrawingTextModifier::~ModelData_DrawingTextModifier() = default;

ModelData_DrawingTextModifierImpl* ModelData_DrawingTextModifier::ModifierImpl() const noexcept
{
    // Only this class and its kinds make the object, always of this type.
    return static_cast<ModelData_DrawingTextModifierImpl*>(Impl());
}

ModelData_DrawingTextModifier::ModifierType ModelData_DrawingTextModifier::Type() const noexcept
{
    const auto* impl = ModifierImpl();
    return impl ? impl->Type() : Undefined;
}

std::size_t ModelData_DrawingTextModifier::Begin() const noexcept
{
    const auto* impl = ModifierImpl();
    return impl ? impl->Begin() : 0;
}

std::size_t ModelData_DrawingTextModifier::End() const noexcept
{
    const auto* impl = ModifierImpl();
    return impl ? impl->End() : 0;
}

void ModelData_DrawingTextModifier::SetRange(std::size_t begin, std::size_t end) noexcept
{
    if (auto* impl = ModifierImpl()) {
        // Both bounds are stored as passed, without ordering them.
        impl->SetRange(begin, end);
    }
}

} // namespace morva
