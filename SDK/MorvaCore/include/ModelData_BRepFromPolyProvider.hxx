// Turns polygonal data into B-rep.
#pragma once

#include "Base_Macros.hxx"
#include "ModelData_PolyVertexSet.hxx"
#include "ModelData_Shape.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_BRepFromPolyProvider
{
public:
    //! A shell of one planar face per polygon of an indexed triangle set,
    //! faces that share two corners sharing their edge. A polygon whose
    //! corners do not lie in one plane is split into triangles around its
    //! first corner. Polygons with an index outside the points, a corner
    //! that is not a finite point, fewer than three distinct corners or no
    //! area are left out. Null when no face remains or the set is of
    //! another kind, and when the library of the B-rep builders
    //! (MorvaCoreBRep, loaded on the first call) is not to be had (logged).
    static ModelData_Shape Convert(const ModelData_PolyVertexSet& set);
};

} // namespace morva
