// The horizontal alignment of the paragraphs of a drawing text from a
// character on.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingTextAlignModifier : public ModelData_DrawingTextModifier
{
public:
    ~ModelData_DrawingTextAlignModifier() override;
    enum AlignType
    {
        Undefined = 0,
        Left = 1,
        Center = 2,
        Right = 3,
        Justified = 4,
        Distributed = 5
    };

    //! A new modifier of range [0, 0] and alignment Undefined.
    ModelData_DrawingTextAlignModifier();
    ModelData_DrawingTextAlignModifier(std::size_t begin, std::size_t end, AlignType align);

    //! The modifier as this kind: a handle to its object when it is one, else
    //! a null handle.
    static ModelData_DrawingTextAlignModifier Cast(const ModelData_DrawingTextModifier& modifier);

    //! Undefined for a null modifier.
    AlignType Align() const noexcept;
    //! Does nothing on a null modifier.
    void SetAlign(AlignType align) noexcept;

private:
    explicit ModelData_DrawingTextAlignModifier(const ModelData_DrawingTextModifier& modifier);
};

} // namespace morva
