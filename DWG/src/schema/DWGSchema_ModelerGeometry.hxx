// An object whose shape is ACIS data: solids, regions and surfaces. It holds
// the common header and what the ACIS reader parsed from the object's bytes.
#pragma once

#include <ACISBase_ParsedData.hxx>
#include <Base_HandledObject.hxx>

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_ModelerGeometry : public DWGSchema_Object
{
public:
    DWGSchema_ModelerGeometry() = default;
    ~DWGSchema_ModelerGeometry() override;

    //! The parsed ACIS data, shared with whoever else holds it; null when the
    //! object carries no ACIS data or the ACIS reader refused it.
    Base_Handle<ACISBase_ParsedData> acisData;
};

} // namespace morva::internal
