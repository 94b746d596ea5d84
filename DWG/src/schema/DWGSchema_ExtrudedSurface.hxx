// A surface made by extruding a profile.
#pragma once

#include "DWGSchema_Surface.hxx"

namespace morva::internal {

class DWGSchema_ExtrudedSurface : public DWGSchema_Surface
{
public:
    DWGSchema_ExtrudedSurface() = default;
    ~DWGSchema_ExtrudedSurface() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;
};

} // namespace morva::internal
