// The type identifiers of the drawing element and attribute classes, one
// distinct non-zero value per class (0 stands for a null object).
#pragma once

#include <cstddef>

namespace morva {
namespace ModelData_TypeIds {

constexpr std::size_t CurveSet = 1;
constexpr std::size_t PiecewiseContour = 2;
constexpr std::size_t PointSet = 3;
constexpr std::size_t Text = 4;
constexpr std::size_t Hatch = 5;
constexpr std::size_t LinearDimension = 6;
constexpr std::size_t AngularDimension = 7;
constexpr std::size_t RadialDimension = 8;
constexpr std::size_t DiametricDimension = 9;
constexpr std::size_t ArcLengthDimension = 10;
constexpr std::size_t Leader = 11;

constexpr std::size_t DisplayOrderAttribute = 101;
constexpr std::size_t DimensionToleranceAttribute = 102;

} // namespace ModelData_TypeIds
} // namespace morva
