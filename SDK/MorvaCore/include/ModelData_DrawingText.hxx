// A text of a drawing: its characters (line feeds separate its lines), the
// point it is placed at and its properties.
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "Base_UTF16String.hxx"
#include "ModelData_DrawingElement.hxx"
#include "ModelData_DrawingTextModifier.hxx"
#include "ModelData_Point2d.hxx"
#include "ModelData_TextProperties.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingText : public ModelData_DrawingElement
{
public:
    //! An empty text at the origin with default properties.
    ModelData_DrawingText();
    //! A null text.
    explicit ModelData_DrawingText(std::nullptr_t) {}
    //! The element as a text; null when it is of another kind.
    explicit ModelData_DrawingText(const ModelData_DrawingElement& element);
    ~ModelData_DrawingText() override;

    //! Setters do nothing on a null text; getters give the defaults.
    void SetText(const Base_UTF16String& text);
    Base_UTF16String Text() const;
    void SetTextOrigin(const ModelData_Point2d& origin);
    ModelData_Point2d TextOrigin() const;
    void SetTextProperties(const ModelData_TextProperties& properties);
    ModelData_TextProperties TextProperties() const;
    //! The font size of the properties.
    float FontSize() const;

    //! Appends a run modifier (shared, not copied); nothing for a null text
    //! or a null modifier.
    void AddModifier(const ModelData_DrawingTextModifier& modifier);
    std::size_t NumberOfModifiers() const noexcept;
    //! The run modifiers in the order they were added; empty for a null text.
    const std::vector<ModelData_DrawingTextModifier>& Modifiers() const noexcept;

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
