// A three- or four-sided face in space.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_3DFace : public DWGSchema_Object
{
public:
    DWGSchema_3DFace() = default;
    ~DWGSchema_3DFace() override;


    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d corners[4];
};

} // namespace morva::internal
