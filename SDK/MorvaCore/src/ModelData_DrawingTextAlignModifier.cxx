/*
 * Attaches an alignment to a begin and end range of text, stored in a modifier implementation
 * tagged with the Align kind. The value is read and written in place through Data.
 */
#include "ModelData_DrawingTextAlignModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextAlignModifier::~ModelData_DrawingTextAlignModifier() = default;

namespace {
using KindImpl = ModelData_DrawingTextModifierValueImpl<ModelData_DrawingTextAlignModifier::AlignType>;
}

// Makes a live modifier with range 0 to 0 and Undefined alignment, not a null one.
ModelData_DrawingTextAlignModifier::ModelData_DrawingTextAlignModifier()
    : ModelData_DrawingTextAlignModifier(0, 0, Undefined)
{
}

ModelData_DrawingTextAlignModifier::ModelData_DrawingTextAlignModifier(std::size_t begin, std::size_t end,
                                                                       AlignType align)
    : ModelData_DrawingTextModifier(std::make_shared<KindImpl>(ModelData_DrawingTextModifier::Align, begin, end, align))
{
}

// Names Align as the required kind, on which the unchecked casts in Align and SetAlign depend.
ModelData_DrawingTextAlignModifier::ModelData_DrawingTextAlignModifier(
    const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::Align)
{
}

ModelData_DrawingTextAlignModifier ModelData_DrawingTextAlignModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    return ModelData_DrawingTextAlignModifier(modifier);
}

// Undefined is returned both for a missing implementation and for a modifier set to it.
ModelData_DrawingTextAlignModifier::AlignType ModelData_DrawingTextAlignModifier::Align() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data() : Undefined;
}

void ModelData_DrawingTextAlignModifier::SetAlign(AlignType align) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data() = align;
    }
}

} // namespace morva
