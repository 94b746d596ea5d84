#include "DimensionTransformer.hxx"

#include <ModelData_DrawingAngularDimension.hxx>
#include <ModelData_DrawingArcLengthDimension.hxx>
#include <ModelData_DrawingDiametricDimension.hxx>
#include <ModelData_DrawingLinearDimension.hxx>
#include <ModelData_DrawingRadialDimension.hxx>

namespace morva::internal {

void DimensionTransformer::operator()(ModelData_DrawingLinearDimension& dimension)
{
    dimension.SetFirstReferencePoint(Mapped(dimension.FirstReferencePoint()));
    dimension.SetSecondReferencePoint(Mapped(dimension.SecondReferencePoint()));
    dimension.SetDimensionLinePoint(Mapped(dimension.DimensionLinePoint()));
}

void DimensionTransformer::operator()(ModelData_DrawingRadialDimension& dimension)
{
    dimension.SetFirstPoint(Mapped(dimension.FirstPoint()));
    dimension.SetSecondPoint(Mapped(dimension.SecondPoint()));
    dimension.SetThirdPoint(Mapped(dimension.ThirdPoint()));
}

void DimensionTransformer::operator()(ModelData_DrawingDiametricDimension& dimension)
{
    dimension.SetFirstPoint(Mapped(dimension.FirstPoint()));
    dimension.SetSecondPoint(Mapped(dimension.SecondPoint()));
    dimension.SetThirdPoint(Mapped(dimension.ThirdPoint()));
}

void DimensionTransformer::operator()(ModelData_DrawingArcLengthDimension& dimension)
{
    dimension.SetCenter(Mapped(dimension.Center()));
    dimension.SetFirstPoint(Mapped(dimension.FirstPoint()));
    dimension.SetSecondPoint(Mapped(dimension.SecondPoint()));
}

void DimensionTransformer::operator()(ModelData_DrawingAngularDimension& dimension)
{
    dimension.SetCenter(Mapped(dimension.Center()));
    dimension.SetFirstPoint(Mapped(dimension.FirstPoint()));
    dimension.SetSecondPoint(Mapped(dimension.SecondPoint()));
    dimension.SetArcPoint(Mapped(dimension.ArcPoint()));
}

} // namespace morva::internal
