// Bounding boxes of drawing elements, in the coordinates of their view.
#pragma once

#include "ModelData_Box2d.hxx"
#include "MorvaView_Macros.hxx"

namespace morva {

class ModelData_DrawingHatch;
class ModelData_DrawingLinearDimension;
class ModelData_DrawingText;

class MORVAVIEW_EXPORT VisAlgo_DrawingBoundingBox
{
public:
    //! The box of the text's estimated extent (VisAlgo_TextUtils::ComputeBox
    //! in the default font at the text's font size), turned by the text's
    //! rotation about its origin and placed at it. Empty for a null or empty
    //! text.
    static ModelData_Box2d Compute(const ModelData_DrawingText& text);
    //! The box of every curve of every contour. Curves that are null or
    //! unbounded are left out; empty when nothing remains.
    static ModelData_Box2d Compute(const ModelData_DrawingHatch& hatch);
    //! The box of the dimension's three points and of its text.
    static ModelData_Box2d Compute(const ModelData_DrawingLinearDimension& dimension);
};

} // namespace morva
