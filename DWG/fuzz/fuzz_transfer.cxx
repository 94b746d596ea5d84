// The whole pipeline from bytes: the read, the transfer into the SDK's model
// with the drawing, and the build of every part's representation.
#include <cstdint>
#include <vector>

#include "DWGTest_Pipeline.hxx"
#include "FuzzQuietLog.hxx"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    dwgtest::DWGTest_RunPipeline(std::vector<uint8_t>(data, data + size));
    return 0;
}
