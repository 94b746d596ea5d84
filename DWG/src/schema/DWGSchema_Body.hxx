// The base of the region: ACIS data without a solid's volume.
#pragma once

#include "DWGSchema_ModelerGeometry.hxx"

namespace morva::internal {

class DWGSchema_Body : public DWGSchema_ModelerGeometry
{
public:
    DWGSchema_Body() = default;
    ~DWGSchema_Body() override;
};

} // namespace morva::internal
