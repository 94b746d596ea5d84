// The place of a drawing element in the drawing order: elements with a
// smaller order are drawn first.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingElementAttribute.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingDisplayOrderAttribute : public ModelData_DrawingElementAttribute
{
public:
    explicit ModelData_DrawingDisplayOrderAttribute(std::size_t order);
    //! The attribute as this kind; null when it is of another kind.
    explicit ModelData_DrawingDisplayOrderAttribute(const ModelData_DrawingElementAttribute& attribute);
    ~ModelData_DrawingDisplayOrderAttribute() override;

    //! 0 for a null attribute.
    std::size_t Order() const noexcept;

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
