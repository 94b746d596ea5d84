// The reader of one object type: makes the empty object, then fills it from
// the object's bits. Drivers hold no state; the registries own one instance
// per type.
#pragma once

#include <Base_HandledObject.hxx>

#include "DWGRM_BitViewReader.hxx"
#include "DWGRM_ObjectReadInfo.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGRM_BaseDriver
{
public:
    virtual ~DWGRM_BaseDriver();

    //! Makes the type's empty object with one reference into out; returns out.
    virtual Base_Handle<DWGSchema_Object>& Create(Base_Handle<DWGSchema_Object>& out) const = 0;
    //! Reads the object's fields from its bit view (positioned after the
    //! object's handle).
    virtual void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                      const DWGRM_ObjectReadInfo& info) const = 0;
};

} // namespace morva::internal
