// The ACIS reader on one SAT or SAB body: its parse, then its transfer into
// B-rep shapes.
#include <cstdint>
#include <string>
#include <vector>

#include <ACISBase_Parser.hxx>
#include <ACIS_Reader_Private.hxx>
#include <ModelData_Model.hxx>

#include "FuzzQuietLog.hxx"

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
        // Whatever the records say, the transfer builds what it can and
        // throws nothing.
        ACIS_Reader_Private reader;
        reader.SetParsedData(parsed);
        ModelData_Model model;
        reader.Transfer(model);
    }
    return 0;
}
