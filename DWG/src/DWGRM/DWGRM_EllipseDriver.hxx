/*
 * Declares the ellipse reader; creation is inherited from the factory layer, which builds the
 * object through DWGSchema_Ellipse::Create.
 */
#pragma once

#include "DWGRM_FactoryDriver.hxx"
#include "DWGSchema_Ellipse.hxx"

namespace morva::internal {

class DWGRM_EllipseDriver : public DWGRM_FactoryDriver<DWGSchema_Ellipse>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
