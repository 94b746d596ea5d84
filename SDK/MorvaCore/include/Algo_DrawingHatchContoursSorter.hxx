// Sorts the boundary contours of a hatch into outer and inner ones by how
// they nest: a contour that lies inside an even number of the others (none,
// two, ...) bounds filled area from outside and is outer; one inside an odd
// number bounds a hole and is inner. A contour lies inside another when its
// box lies within the other's box, its area is smaller and most of its
// points are inside the other; it lies one level deeper than the smallest
// contour it lies inside. Only contours whose boxes nest are compared point
// by point, so hatches of many paths sort in about n log n steps.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_DrawingHatch.hxx"
#include "ModelData_DrawingPiecewiseContour.hxx"

namespace morva {

class MORVACORE_EXPORT Algo_DrawingHatchContoursSorter
{
public:
    using ContourWithType = std::pair<ModelData_DrawingPiecewiseContour, ModelData_DrawingHatch::ContourType>;

    Algo_DrawingHatchContoursSorter();
    ~Algo_DrawingHatchContoursSorter();

    //! Adds a contour to sort. Throws Standard_NullObject for a null contour.
    void Add(const ModelData_DrawingPiecewiseContour& contour);

    //! Whether Next has a contour to give. The first call sorts what was
    //! added; it throws Standard_DomainError when a contour cannot be
    //! classified: one whose curves reach points that are not finite. A
    //! contour without curves bounds nothing: it nests nowhere and is outer.
    bool HasNext();
    //! Every contour added, once each: the outermost ones first, then the
    //! contours one level deeper, and so on, in the order they were added
    //! within a level. Throws Standard_NoMoreObject when none is left, and
    //! Standard_DomainError as HasNext does.
    ContourWithType Next();

private:
    void Sort();

    std::vector<ModelData_DrawingPiecewiseContour> myContours;
    std::vector<ContourWithType> mySorted;
    std::size_t myNext = 0;
    bool myIsSorted = false;
};

} // namespace morva
