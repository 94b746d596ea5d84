#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Hatch.hxx"

namespace morva::internal {

class DWGRM_HatchDriver : public DWGRM_TypedDriver<DWGSchema_Hatch>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;

    //! The edge types of an edge path.
    enum EdgeType : uint8_t { LineEdge = 1, CircularArcEdge = 2, EllipticArcEdge = 3, SplineEdge = 4 };
};

} // namespace morva::internal
