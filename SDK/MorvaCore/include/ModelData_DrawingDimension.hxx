// Base of the dimension kinds of a drawing: the measured value, the text
// that shows it, text alignment, arrowheads and tolerances (attributes of
// the element). Each kind holds its defining points.
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_DrawingArrowType.hxx"
#include "ModelData_DrawingDimensionToleranceAttribute.hxx"
#include "ModelData_DrawingElement.hxx"
#include "ModelData_DrawingText.hxx"
#include "ModelData_Point2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingDimension : public ModelData_DrawingElement
{
public:
    enum ArrowheadPlacementType : int
    {
        //! Arrowheads between the extension lines (the default).
        Inside = 0,
        //! Arrowheads outside, pointing in.
        Outside = 1
    };

    //! A null dimension.
    ModelData_DrawingDimension() = default;
    //! The element as a dimension of any kind; null when it is no dimension.
    explicit ModelData_DrawingDimension(const ModelData_DrawingElement& element);
    ~ModelData_DrawingDimension() override;

    //! Setters do nothing on a null dimension; getters give the defaults.
    double MeasurementValue() const;
    void SetMeasurementValue(double value);
    //! The text the dimension holds (a handle to it: changes reach the
    //! dimension); null until one is set.
    ModelData_DrawingText Text() const;
    void SetText(const ModelData_DrawingText& text);
    bool AlignTextHorizontally() const;
    void SetAlignTextHorizontally(bool align);
    ArrowheadPlacementType ArrowheadPlacement() const;
    void SetArrowheadPlacement(ArrowheadPlacementType placement);
    //! Both are closed filled by default.
    ModelData_DrawingArrowType FirstArrowType() const;
    void SetFirstArrowType(ModelData_DrawingArrowType type);
    ModelData_DrawingArrowType SecondArrowType() const;
    void SetSecondArrowType(ModelData_DrawingArrowType type);

    //! The tolerance attributes among the element's attributes, in order.
    std::vector<ModelData_DrawingDimensionToleranceAttribute> ToleranceAttributes() const;

protected:
    explicit ModelData_DrawingDimension(std::shared_ptr<ModelData_DrawingElementImpl> impl);

    //! The defining point at index in the kind's order; the origin when
    //! there is none.
    ModelData_Point2d PointAt(std::size_t index) const;
    void SetPointAt(std::size_t index, const ModelData_Point2d& point);
    int KindValue() const;
    void SetKindValue(int value);
    bool KindFlag() const;
    void SetKindFlag(bool flag);
};

} // namespace morva
