// A surface lofted through cross sections.
#pragma once

#include "DWGSchema_Surface.hxx"

namespace morva::internal {

class DWGSchema_LoftedSurface : public DWGSchema_Surface
{
public:
    DWGSchema_LoftedSurface() = default;
    ~DWGSchema_LoftedSurface() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;
};

} // namespace morva::internal
