// Test-only objects section: object images laid end to end, read by the
// object loop, with the report it fills.
#pragma once

#include <cstdint>
#include <vector>

#include <Base_ProgressStatus.hxx>

#include "DWGRM_ObjectsReader.hxx"
#include "DWGTest_ObjectImage.hxx"
#include "DWGTest_Sections.hxx"
#include "LogCapture.hxx"

namespace dwgtest {

struct DWGTest_ObjectLoop
{
    std::vector<uint8_t> bytes;
    morva::internal::DWGBase_Vector<uint32_t> offsets;
    morva::internal::DWGBase_Vector<morva::internal::DWGRM_ClassRecord> classes;
    morva::internal::DWGRM_R15CleanerEntityContainers::Spaces spaces;
    int32_t version;
    morva::internal::DWGBase_ReadReport report;

    explicit DWGTest_ObjectLoop(int32_t v) : version(v) {}

    DWGTest_ObjectLoop& Add(const DWGTest_ObjectImage::Image& image)
    {
        offsets.push_back(static_cast<uint32_t>(bytes.size()));
        bytes.insert(bytes.end(), image.bytes.begin(), image.bytes.end());
        return *this;
    }
    DWGTest_ObjectLoop& Add(const DWGTest_ObjectImage& image) { return Add(image.Build()); }

    //! Reads the section; warnings are captured, not printed.
    morva::internal::DWGRM_HandleMap Read()
    {
        auto section = DWGTest_Sections::Make("AcDb:AcDbObjects", bytes, version);
        morva::Base_ProgressStatus status;
        LogCapture quiet;
        return morva::internal::DWGRM_ObjectsReader::ReadObjects(status, *section, offsets, classes, version, spaces,
                                                                 &report);
    }

    //! Objects of a class read exactly / short / over.
    const morva::internal::DWGBase_ReadReport::Consumption& Consumed(const char* className)
    {
        return report.consumption[className];
    }
};

} // namespace dwgtest
