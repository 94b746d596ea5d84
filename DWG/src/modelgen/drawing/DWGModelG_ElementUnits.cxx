/*
 * Charges each drawing element a base of one unit plus its share for text and curves, so that even
 * an element with null text costs something.
 */
#include "DWGModelG_ElementUnits.hxx"

#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingPiecewiseContour.hxx>

namespace morva::internal {

namespace {

constexpr std::size_t kCharactersPerUnit = 64;

std::size_t TextUnits(const ModelData_DrawingText& text)
{
    // The division drops the remainder: 60 characters and 3 modifiers give 0, while 200 characters
    // and 10 modifiers give 210 / 64 = 3.
    return text.IsNull() ? 0 : (text.Text().Length() + text.NumberOfModifiers()) / kCharactersPerUnit;
}

std::size_t CurveUnits(const ModelData_DrawingCurveSet& set)
{
    return set.IsNull() ? 0 : set.NumberOfCurves();
}

} // namespace

std::size_t DWGModelG_ElementUnits(const ModelData_DrawingText& text)
{
    return 1 + TextUnits(text);
}

std::size_t DWGModelG_ElementUnits(const ModelData_DrawingHatch& hatch)
{
    std::size_t units = 1;
    for (std::size_t i = 0; i < hatch.NumberOfContours(); ++i) {
        const ModelData_DrawingPiecewiseContour contour = hatch.Contour(i);
        // Contours of 4 and 10 curves make 1 + 8 + 20 = 29 units.
        units += contour.IsNull() ? 0 : 2 * contour.NumberOfCurves();
    }
    return units;
}

std::size_t DWGModelG_ElementUnits(const ModelData_DrawingDimension& dimension)
{
    return 1 + TextUnits(dimension.Text());
}

std::size_t DWGModelG_ElementUnits(const ModelData_DrawingLeader& leader)
{
    return 1 + CurveUnits(leader.Branches()) + CurveUnits(leader.ContentsGeometry())
           + CurveUnits(leader.AdditionalGeometry()) + TextUnits(leader.Text());
}

} // namespace morva::internal
