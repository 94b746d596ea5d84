// The object loop: indexes every object of the object map (its size, type
// and handle), creates it empty through its type's driver, and then reads
// every object, so references between objects resolve in any order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <Base_ProgressStatus.hxx>

#include "DWGBase_ReadReport.hxx"
#include "DWGBase_Types.hxx"
#include "DWGRD_ByteSpan.hxx"
#include "DWGRD_Section.hxx"
#include "DWGRM_BaseDriver.hxx"
#include "DWGRM_ClassRecord.hxx"
#include "DWGRM_HandleMap.hxx"
#include "DWGRM_ObjectReadInfo.hxx"
#include "DWGRM_R15CleanerEntityContainers.hxx"

namespace morva::internal {

class DWGRM_ObjectsReader
{
public:
    //! One indexed object, waiting for its read: the object (its handle is
    //! set), its driver, and the bits of the section it is read from. A
    //! drawing holds one per object, so it keeps no more than that.
    struct Stub
    {
        const DWGRM_BaseDriver* driver = nullptr;
        DWGSchema_Object* object = nullptr;
        uint64_t start = 0; //!< the bit just after the object's handle
        uint64_t limit = 0; //!< the bit where the object ends
        uint32_t handleStreamBits = 0;
        uint16_t type = 0;
    };

    //! Drivers of the custom classes by class number, and the proxy-entity
    //! driver that entity classes without one of their own share.
    struct ClassDriverMap
    {
        std::unordered_map<uint16_t, const DWGRM_BaseDriver*> drivers;
        std::unique_ptr<DWGRM_BaseDriver> proxyDriver;
    };
    using ProxyClassNames = std::unordered_map<uint16_t, DWGBase_String>;
    //! The DXF name of each class number (the first record of a number), for
    //! the report of objects that no driver reads.
    using ClassTypeNames = std::unordered_map<uint16_t, std::string>;

    //! Reads every object of the objects section; report (optional) receives
    //! the consumption counts, skipped types and damaged objects. For R2000
    //! files the container cleaner runs at the end, told which blocks are the
    //! model and paper spaces. The counts of all objects together take their
    //! items from the budget of a file of fileSize bytes (none when 0).
    static DWGRM_HandleMap ReadObjects(Base_ProgressStatus& status, DWGRD_Section& objects,
                                       const DWGBase_Vector<uint32_t>& offsets,
                                       const DWGBase_Vector<DWGRM_ClassRecord>& classes, int32_t version,
                                       const DWGRM_R15CleanerEntityContainers::Spaces& spaces,
                                       DWGBase_ReadReport* report = nullptr, uint64_t fileSize = 0);

    static ClassDriverMap BuildClassDriverMap(const DWGBase_Vector<DWGRM_ClassRecord>& classes);
    static ProxyClassNames BuildProxyClassNames(const DWGBase_Vector<DWGRM_ClassRecord>& classes);
    static ClassTypeNames BuildClassTypeNames(const DWGBase_Vector<DWGRM_ClassRecord>& classes);
    //! Indexes the objects of the map's offsets, in order. An offset that the
    //! map repeats at once is dropped, and so is an object whose handle an
    //! earlier one has (a repeated offset among them), before anything else
    //! is done for it: a map that lists one object a million times costs a
    //! million look-ups, nothing more.
    static DWGBase_Vector<Stub> IndexObjects(DWGRD_ByteSpan section, const DWGBase_Vector<uint32_t>& offsets,
                                             const ClassDriverMap& classDrivers, const ProxyClassNames& proxyNames,
                                             const ClassTypeNames& typeNames, DWGRM_HandleMap& objects,
                                             int32_t version, DWGBase_ReadReport* report = nullptr);
    //! Reads the indexed objects of the section in order; the ranges of owned
    //! entities that R2000 containers name are noted in ownedRanges, and the
    //! objects' counts take their items from items, if given.
    static void ReadStubs(DWGRD_ByteSpan section, const DWGBase_Vector<Stub>& stubs, const DWGRM_HandleMap& objects,
                          int32_t version, DWGBase_ReadReport* report = nullptr,
                          DWGBase_Vector<DWGRM_OwnedRange>* ownedRanges = nullptr,
                          DWGRM_ItemBudget* items = nullptr);
};

} // namespace morva::internal
