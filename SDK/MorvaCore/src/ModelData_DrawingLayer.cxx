/*
 * Gives callers a handle to a drawing layer, forwarding the appearance, visibility and element
 * calls to the ModelData_DrawingLayerImpl found through LayerImpl. Without an implementation,
 * these writes do nothing and the reads return a default appearance, false or an empty list.
 */
#include "ModelData_DrawingLayer.hxx"

#include "ModelData_DrawingLayerImpl.hxx"

namespace morva {

ModelData_DrawingLayer::ModelData_DrawingLayer(const Base_UTF16String& name)
    : ModelData_BaseObject(std::make_shared<ModelData_DrawingLayerImpl>())
{
    SetName(name);
}

ModelData_DrawingLayer::~ModelData_DrawingLayer() = default;

ModelData_DrawingLayerImpl* ModelData_DrawingLayer::LayerImpl() const noexcept
{
    return ImplAs<ModelData_DrawingLayerImpl>();
}

void ModelData_DrawingLayer::SetAppearance(const ModelData_Appearance& appearance)
{
    if (auto* impl = LayerImpl()) {
        impl->SetAppearance(appearance);
    }
}

ModelData_Appearance ModelData_DrawingLayer::Appearance() const
{
    const auto* impl = LayerImpl();
    return impl ? impl->Appearance() : ModelData_Appearance();
}

void ModelData_DrawingLayer::SetIsVisible(bool visible)
{
    if (auto* impl = LayerImpl()) {
        impl->SetIsVisible(visible);
    }
}

// A layer without an implementation reports false, whereas a newly built one starts visible.
bool ModelData_DrawingLayer::IsVisible() const
{
    const auto* impl = LayerImpl();
    return impl ? impl->IsVisible() : false;
}

// Null elements are dropped by the implementation's Add, not here.
void ModelData_DrawingLayer::Add(const ModelData_DrawingElement& element)
{
    if (auto* impl = LayerImpl()) {
        impl->Add(element);
    }
}

std::size_t ModelData_DrawingLayer::NumberOfElements() const noexcept
{
    return Elements().size();
}

const std::vector<ModelData_DrawingElement>& ModelData_DrawingLayer::Elements() const noexcept
{
    // A static empty list, so the returned reference outlives the call.
    static const std::vector<ModelData_DrawingElement> none;
    const auto* impl = LayerImpl();
    return impl ? impl->Elements() : none;
}

} // namespace morva
