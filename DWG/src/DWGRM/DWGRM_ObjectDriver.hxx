// The layer of every type driver: the reading steps that all objects share
// (extended data, reactors, table-entry and entity common data) and the colour
// and line-weight decoders.
#pragma once

#include <cstdint>

#include "DWGRM_BaseDriver.hxx"
#include "DWGRM_ObjectStreams.hxx"
#include "DWGSchema_Color.hxx"

namespace morva::internal {

class DWGRM_ObjectDriver : public DWGRM_BaseDriver
{
public:
    //! Extended entity data, passed over by its sizes (data stream).
    static void SkipExtendedData(DWGRM_ObjectStreams& streams);
    //! Reactor handles and the extended-dictionary handle, dropped.
    static void ReadReactorsAndXDictionary(DWGRM_ObjectStreams& streams, const DWGRM_ObjectReadInfo& info);
    //! Owner, reactors, entry name (into the object's name), flags and the
    //! external-reference handle of a table record.
    static void ReadCommonTableEntryData(DWGRM_ObjectStreams& streams, DWGSchema_Object& object,
                                         const DWGRM_ObjectReadInfo& info);
    //! The colour, layer, line type, material, visibility and line weight of
    //! an entity, and its ownership data.
    static void ReadCommonEntityData(DWGRM_ObjectStreams& streams, DWGSchema_Object& object,
                                     const DWGRM_ObjectReadInfo& info);
    //! The steps every entity read begins with: extended data, the graphics
    //! (skipped by their size) and the common entity data. False, with the
    //! overrun flag set, when the graphics reach past the object.
    static bool ReadEntityPrelude(DWGRM_ObjectStreams& streams, DWGSchema_Object& object,
                                  const DWGRM_ObjectReadInfo& info);
    //! The steps of a non-entity object before its own fields: extended data,
    //! owner (dropped), reactors and extended dictionary.
    static void ReadObjectPrelude(DWGRM_ObjectStreams& streams, const DWGRM_ObjectReadInfo& info);

    static DWGSchema_EntityColor ReadEncodedColor(DWGRM_ObjectStreams& streams);
    static DWGSchema_LineWeight LineWeightFromCode(uint8_t code);
};

} // namespace morva::internal
