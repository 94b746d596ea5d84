// The data-storage section: its records, and the ACIS reader on each.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <ACISBase_Parser.hxx>

#include "FuzzQuietLog.hxx"
#include "DWGBase_Exception.hxx"
#include "DWGRD_DataStorageReader.hxx"

// A DWGBase_Exception is an expected answer to damaged input and ends the run quietly; another
// exception type would escape and stop the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace morva;
    using namespace morva::internal;
    // The shared vector is passed along with the span into it, as the owner of the bytes.
    auto bytes = std::make_shared<std::vector<uint8_t>>(data, data + size);
    try {
        const auto records = DWGRD_DataStorageReader::ReadBytes({bytes->data(), bytes->data() + bytes->size()}, bytes);
        for (const auto& record : records) {
            const DWGRD_ByteSpan span = record.data->GetData();
            std::string error;
            // The result and the error text are dropped: only the parser's behaviour is under
            // test.
            ACISBase_Parser::Parse(std::vector<uint8_t>(span.begin, span.end), error);
        }
    } catch (const DWGBase_Exception&) {
    }
    return 0;
}
