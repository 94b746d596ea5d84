// A view of a drawing sheet: an ordered list of elements, and the appearance
// recorded for each element (elements without one take their layer's).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Appearance.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_DrawingElement.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingView : public ModelData_BaseObject
{
public:
    //! Appearances with the elements recorded under each, in the order the
    //! appearances were first recorded.
    using AppearanceGroups = std::vector<std::pair<ModelData_Appearance, std::vector<ModelData_DrawingElement>>>;

    //! A new empty view.
    ModelData_DrawingView();
    //! A null view.
    explicit ModelData_DrawingView(std::nullptr_t) {}
    ~ModelData_DrawingView() override;

    //! Appends an element; a null element is not added.
    void Add(const ModelData_DrawingElement& element);
    std::size_t NumberOfElements() const noexcept;
    //! The element at index (from 0); a null element past the end.
    ModelData_DrawingElement Element(std::size_t index) const;
    const std::vector<ModelData_DrawingElement>& Elements() const noexcept;

    //! Records the element under the appearance, appended to the elements of
    //! that appearance (equal appearances share one entry). An element
    //! recorded before moves to the new appearance; a null appearance removes
    //! the record. Nothing for a null element.
    void SetElementAppearance(const ModelData_DrawingElement& element, const ModelData_Appearance& appearance);
    //! The appearance recorded for the element; null when there is none.
    ModelData_Appearance ElementAppearance(const ModelData_DrawingElement& element) const;
    const AppearanceGroups& ElementsByAppearance() const noexcept;
};

} // namespace morva
