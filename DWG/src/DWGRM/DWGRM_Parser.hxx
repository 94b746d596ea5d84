// The spine of a read: maps the file, checks its version and reads its
// sections in a fixed order into the parsed model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>

#include "DWGBase_Model.hxx"
#include "DWGRD_DataStorageRecord.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRM_ClassRecord.hxx"
#include "DWGRM_HandleMap.hxx"
#include "DWGRM_HeaderVariables.hxx"
#include "DWGRD_FileView.hxx"

namespace morva::internal {

struct DWGRD_FileStructure;

class DWGRM_Parser
{
public:
    //! The job a reader runs: parses the file into result. DWGBase_Exception
    //! is logged (level 4) and leaves result empty; other exceptions pass.
    struct ParseJob
    {
        std::shared_ptr<DWGBase_Model>& result;
        Base_ProgressStatus& status;
        const Base_UTF16String& fileName;

        void operator()();
    };

    //! Maps and parses the file. Throws BaseError_UnsupportedVersion for a
    //! version this reader does not read, DWGBase_Exception for a file that
    //! cannot be mapped or decoded.
    static std::shared_ptr<DWGBase_Model> ParseFile(Base_ProgressStatus& status, const Base_UTF16String& fileName);
    //! The steps after mapping, over bytes that view keeps alive.
    static std::shared_ptr<DWGBase_Model> ParseView(Base_ProgressStatus& status, const DWGRD_FileView& view);

    //! The four bytes at offsets 2 to 5 converted as atoi does.
    static int32_t ReadVersionCode(const DWGRD_FileView& view);
    //! The byte at offset 11, or -1 for a shorter file.
    static int32_t ReadMaintenanceValue(const DWGRD_FileView& view);
    //! The drawing's code page: the 16-bit little-endian value at offset
    //! 0x13, or 0 for a shorter file.
    static uint16_t ReadCodePage(const DWGRD_FileView& view);
    static std::string VersionName(int32_t code);
    //! Runs of consecutive supported codes among the known versions.
    static BaseError_UnsupportedVersion::VersionRanges SupportedVersionRanges(const std::vector<int32_t>& supported);
    static const std::vector<int32_t>& SupportedVersionCodes();

    //! The measurement value (0 imperial, 1 metric) of the template section:
    //! the 16-bit value after a counted array of 16-bit values. 0 when the
    //! section is missing, has no pages, or is too short to hold the value.
    static uint16_t ReadValueAfterShortArray(const DWGRD_FileStructure& structure);

    //! The header variables; every value zero when the section is missing.
    static DWGRM_HeaderVariables ReadHeaderSection(const DWGRD_FileStructure& structure, int32_t version,
                                                   int32_t maintenance);
    //! The object offsets; none when the section is missing.
    static DWGBase_Vector<uint32_t> ReadObjectMapSection(const DWGRD_FileStructure& structure, int32_t version);
    //! The class records; none when the section is missing.
    static DWGBase_Vector<DWGRM_ClassRecord> ReadClassesSection(const DWGRD_FileStructure& structure,
                                                               int32_t version, int32_t maintenance);
    //! Every object (object map, classes, then the object loop) of a file of
    //! fileSize bytes; report (optional) receives what the loop found.
    static DWGRM_HandleMap ReadObjectsSection(const DWGRD_FileStructure& structure, int32_t version,
                                              int32_t maintenance, Base_ProgressStatus& status,
                                              const DWGRM_HeaderVariables& header, uint64_t fileSize,
                                              DWGBase_ReadReport* report = nullptr);
    //! The records of the data-storage section (R2013 and later); none when
    //! the section is missing. Its pages are decoded under a progress scope of
    //! weight 70 on status, and a cancel gives no records.
    static DWGBase_Vector<DWGRD_DataStorageRecord> ReadDataStorageSection(const DWGRD_FileStructure& structure,
                                                                          Base_ProgressStatus& status);
};

} // namespace morva::internal
