// The whole read, from bytes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_ProgressStatus.hxx>

#include "FuzzQuietLog.hxx"
#include "DWGBase_Exception.hxx"
#include "DWGRM_Parser.hxx"

// The two exception types caught here are the expected refusals of an input. Other types escape
// and are reported by the fuzzer as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace morva;
    using namespace morva::internal;
    auto bytes = std::make_shared<std::vector<uint8_t>>(data, data + size);
    // The view carries the shared vector besides the two pointers into it, so copies of the view
    // keep the bytes alive.
    DWGRD_FileView view{bytes->data(), bytes->data() + bytes->size(), bytes};
    Base_ProgressStatus status;
    try {
        DWGRM_Parser::ParseView(status, view);
    } catch (const DWGBase_Exception&) {
    } catch (const BaseError_UnsupportedVersion&) {
    }
    return 0;
}
