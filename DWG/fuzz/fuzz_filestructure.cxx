// The file container, from bytes: the structure of the file's layout, then
// every section loaded.
#include <cstdint>
#include <memory>
#include <vector>

#include <Base_ProgressStatus.hxx>

#include "FuzzQuietLog.hxx"
#include "DWGBase_Exception.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGRM_Version.hxx"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace morva;
    using namespace morva::internal;
    auto bytes = std::make_shared<std::vector<uint8_t>>(data, data + size);
    const DWGRD_FileView view{bytes->data(), bytes->data() + bytes->size(), bytes};
    const int32_t version = DWGRM_Parser::ReadVersionCode(view);
    if (!DWGRM_Version::IsSupported(version)) {
        return 0;
    }
    try {
        DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, version);
        for (const auto& section : structure.sections.Sections()) {
            // R2007 pages may decode to 13159 times their size; stay within
            // the fuzzer's memory limit.
            if (section->data.totalSize > 64 * size + (1u << 20)) {
                continue;
            }
            Base_ProgressStatus status;
            section->data.Bytes(status);
            section->data.provider.reset();
        }
    } catch (const DWGBase_Exception&) {
    }
    return 0;
}
