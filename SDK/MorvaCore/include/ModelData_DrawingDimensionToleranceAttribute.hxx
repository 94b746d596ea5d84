// The tolerance of a dimension's value: the lower and the upper deviation
// (a symmetric tolerance of 0.1 is (-0.1, 0.1)).
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingElementAttribute.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingDimensionToleranceAttribute : public ModelData_DrawingElementAttribute
{
public:
    ModelData_DrawingDimensionToleranceAttribute(double lower, double upper);
    //! The attribute as this kind; null when it is of another kind.
    explicit ModelData_DrawingDimensionToleranceAttribute(const ModelData_DrawingElementAttribute& attribute);
    ~ModelData_DrawingDimensionToleranceAttribute() override;

    //! 0 for a null attribute.
    double Lower() const noexcept;
    double Upper() const noexcept;

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
