/*
 * Declares the reader that fills a DWGSchema_Line from an object's bit view, overriding the
 * factory base's Read.
 */
#pragma once

#include "DWGRM_FactoryDriver.hxx"
#include "DWGSchema_Line.hxx"

namespace morva::internal {

class DWGRM_LineDriver : public DWGRM_FactoryDriver<DWGSchema_Line>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
