// The ACIS reader on one SAT or SAB body.
#include <cstdint>
#include <string>
#include <vector>

#include <ACISBase_Parser.hxx>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace morva;
    std::string error;
    const Base_Handle<ACISBase_ParsedData> parsed = ACISBase_Parser::Parse(std::vector<uint8_t>(data, data + size), error);
    if (parsed) {
        // Every record lies within the bytes.
        for (const auto& record : parsed->records) {
            if (record.offset > parsed->bytes.size() || record.size > parsed->bytes.size() - record.offset) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
