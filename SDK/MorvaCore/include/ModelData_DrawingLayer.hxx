// A named layer of a drawing: an appearance for its elements, a visibility,
// and the list of elements placed on it (elements of any view).
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "Base_UTF16String.hxx"
#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_DrawingElement.hxx"

namespace morva {

class ModelData_DrawingLayerImpl;

class MORVACORE_EXPORT ModelData_DrawingLayer : public ModelData_BaseObject
{
public:
    //! A null layer.
    ModelData_DrawingLayer() = default;
    //! A new visible layer with that name, no appearance and no elements.
    explicit ModelData_DrawingLayer(const Base_UTF16String& name);
    ~ModelData_DrawingLayer() override;

    //! The layer's object; null for a null layer.
    ModelData_DrawingLayerImpl* LayerImpl() const noexcept;

    //! Setters do nothing on a null layer; getters give the defaults.
    void SetAppearance(const ModelData_Appearance& appearance);
    ModelData_Appearance Appearance() const;
    void SetIsVisible(bool visible);
    bool IsVisible() const;

    //! Appends an element to the layer (as ModelData_DrawingLayerImpl::Add).
    void Add(const ModelData_DrawingElement& element);
    std::size_t NumberOfElements() const noexcept;
    const std::vector<ModelData_DrawingElement>& Elements() const noexcept;
};

} // namespace morva
