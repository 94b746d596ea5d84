// A surface made by revolving a profile about an axis.
#pragma once

#include "DWGSchema_Surface.hxx"

namespace morva::internal {

class DWGSchema_RevolvedSurface : public DWGSchema_Surface
{
public:
    DWGSchema_RevolvedSurface() = default;
    ~DWGSchema_RevolvedSurface() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;
};

} // namespace morva::internal
