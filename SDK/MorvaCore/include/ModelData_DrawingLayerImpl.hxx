// The shared object behind a drawing layer: its appearance, its visibility
// and the elements that belong to it.
#pragma once

#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_DrawingElement.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingLayerImpl : public ModelData_BaseObjectImpl
{
public:
    ModelData_DrawingLayerImpl();
    ~ModelData_DrawingLayerImpl() override;

    //! Appends an element to the layer; a null element is not added.
    void Add(const ModelData_DrawingElement& element);
    const std::vector<ModelData_DrawingElement>& Elements() const noexcept { return myElements; }

    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }
    void SetAppearance(const ModelData_Appearance& appearance) { myAppearance = appearance; }
    bool IsVisible() const noexcept { return myIsVisible; }
    void SetIsVisible(bool visible) noexcept { myIsVisible = visible; }

private:
    std::vector<ModelData_DrawingElement> myElements;
    ModelData_Appearance myAppearance;
    bool myIsVisible;
};

} // namespace morva
