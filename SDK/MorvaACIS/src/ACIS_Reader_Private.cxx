#include "ACIS_Reader_Private.hxx"

#include <vector>

#include "ACISBase_Parser.hxx"

namespace morva {

ACIS_ReaderParameters::ACIS_ReaderParameters()
    : Base_ReaderParameters(std::make_shared<Base_ReaderParametersImpl>())
{
}

ACIS_ReaderParameters::~ACIS_ReaderParameters() = default;

ACIS_Reader_Private::ACIS_Reader_Private() = default;

ACIS_Reader_Private::~ACIS_Reader_Private() = default;

bool ACIS_Reader_Private::ReadFile(std::istream& stream)
{
    myData.reset();
    myError.clear();
    std::vector<uint8_t> bytes;
    char chunk[16384];
    while (stream) {
        stream.read(chunk, sizeof chunk);
        const std::streamsize n = stream.gcount();
        if (n <= 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    myData = ACISBase_Parser::Parse(std::move(bytes), myError);
    return !myData.IsNull();
}

} // namespace morva
