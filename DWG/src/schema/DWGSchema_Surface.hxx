// A surface: an ACIS sheet body. The base of the extruded, lofted, plane and revolved surfaces, which hold the same data.
#pragma once

#include "DWGSchema_ModelerGeometry.hxx"

namespace morva::internal {

class DWGSchema_Surface : public DWGSchema_ModelerGeometry
{
public:
    DWGSchema_Surface() = default;
    ~DWGSchema_Surface() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;
};

} // namespace morva::internal
