// Places B-rep shapes by a transformation.
#pragma once

#include "Base_Macros.hxx"
#include "ModelData_Shape.hxx"
#include "ModelData_Transformation.hxx"

namespace morva {

class MORVACORE_EXPORT ModelAlgo_TransformationApplier
{
public:
    //! A transformed copy of the shape; the shape itself when the
    //! transformation is the identity or the shape is null. Null when the
    //! copy cannot be made, or the library of the B-rep builders
    //! (MorvaCoreBRep, loaded on the first call) is not to be had (logged).
    static ModelData_Shape Transform(const ModelData_Shape& shape, const ModelData_Transformation& transformation);
};

} // namespace morva
