// The standard names of the sections of a DWG file.
#pragma once

namespace morva::internal::DWGRD_SectionNames {

constexpr const char* kHeader = "AcDb:Header";           //!< header variables
constexpr const char* kClasses = "AcDb:Classes";         //!< class records
constexpr const char* kHandles = "AcDb:Handles";         //!< the object map
constexpr const char* kObjects = "AcDb:AcDbObjects";     //!< every object
constexpr const char* kTemplate = "AcDb:Template";       //!< the measurement value
constexpr const char* kDataStorage = "AcDb:AcDsPrototype_1b"; //!< ACIS data of R2013 and later
constexpr const char* kObjFreeSpace = "AcDb:ObjFreeSpace";
constexpr const char* kAuxHeader = "AcDb:AuxHeader";
constexpr const char* kSummaryInfo = "AcDb:SummaryInfo";
constexpr const char* kPreview = "AcDb:Preview";
constexpr const char* kAppInfo = "AcDb:AppInfo";
constexpr const char* kAppInfoHistory = "AcDb:AppInfoHistory";
constexpr const char* kFileDepList = "AcDb:FileDepList";
constexpr const char* kRevHistory = "AcDb:RevHistory";
constexpr const char* kSecurity = "AcDb:Security";
constexpr const char* kSignature = "AcDb:Signature";
constexpr const char* kVBAProject = "AcDb:VBAProject";

} // namespace morva::internal::DWGRD_SectionNames
