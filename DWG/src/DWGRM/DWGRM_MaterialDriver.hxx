/*
 * Declares the material reader, which takes colours and maps in stored order and ends after the
 * refraction map for R2000.
 */
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Material.hxx"

namespace morva::internal {

class DWGRM_MaterialDriver : public DWGRM_TypedDriver<DWGSchema_Material>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
