// A run modifier of a drawing text: a range of the text's characters, counted
// in code points, with [begin, end] inclusive, and the formatting that applies
// to it (a font, a height, a colour, underlining and so on). Modifiers are
// counted handles: copies share one object, and a change made through one
// copy is seen by all. The concrete kinds derive from this class; a
// default-constructed base is null.
#pragma once

#include <cstddef>
#include <memory>

#include "Base_Macros.hxx"
#include "ModelData_BaseObject.hxx"

namespace morva {

class ModelData_DrawingTextModifierImpl;

class MORVACORE_EXPORT ModelData_DrawingTextModifier : public ModelData_BaseObject
{
public:
    enum ModifierType
    {
        Undefined = 0,
        Font,
        FontSize,
        Width,
        Spacing,
        Slant,
        LineSpacing,
        Mode,
        Color,
        Align,
        Stack
    };

    //! A null modifier.
    ModelData_DrawingTextModifier() = default;
    ~ModelData_DrawingTextModifier() override;

    //! The kind of the modifier; Undefined for a null modifier.
    ModifierType Type() const noexcept;

    //! First code point of the range; 0 for a null modifier.
    std::size_t Begin() const noexcept;
    //! Last code point of the range (inclusive); 0 for a null modifier.
    std::size_t End() const noexcept;
    //! Does nothing on a null modifier.
    void SetRange(std::size_t begin, std::size_t end) noexcept;

protected:
    explicit ModelData_DrawingTextModifier(std::shared_ptr<ModelData_DrawingTextModifierImpl> impl);
    //! A handle sharing the object of other when other is of the given kind,
    //! else a null one.
    ModelData_DrawingTextModifier(const ModelData_DrawingTextModifier& other, ModifierType type);

    //! The shared object; null for a null handle.
    ModelData_DrawingTextModifierImpl* ModifierImpl() const noexcept;
};

} // namespace morva
