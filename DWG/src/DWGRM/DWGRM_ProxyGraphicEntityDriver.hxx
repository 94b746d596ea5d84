// The reader of one kind of proxy-graphics record: makes the empty record,
// then fills it from the command's data. Like the object drivers, these hold
// no state; one instance per kind serves every read.
#pragma once

#include <Base_HandledObject.hxx>

#include "DWGRM_BitViewReader.hxx"
#include "DWGRM_ObjectReadInfo.hxx"
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGRM_ProxyGraphicEntityDriver
{
public:
    virtual ~DWGRM_ProxyGraphicEntityDriver();

    //! Makes the kind's empty record with one reference into out; returns out.
    virtual Base_Handle<DWGSchema_ProxyGraphicEntity>& Create(
        Base_Handle<DWGSchema_ProxyGraphicEntity>& out) const = 0;
    //! Reads the record's data; reader is positioned after the command's size
    //! and opcode and ends where the command ends. info is the proxy
    //! entity's.
    virtual void Read(DWGRM_BitViewReader& reader, DWGSchema_ProxyGraphicEntity& record,
                      const DWGRM_ObjectReadInfo& info) const = 0;
};

} // namespace morva::internal
