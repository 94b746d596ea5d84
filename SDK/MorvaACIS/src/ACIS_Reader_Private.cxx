#include "ACIS_Reader_Private.hxx"

#include <vector>

#include <Base_LazyLibrary.hxx>

#include "ACISBase_Parser.hxx"
#include "ACIS_Reader_PrivateTransfer.hxx"

namespace morva {

namespace {
// An address inside MorvaACIS, which tells where its libraries are.
const char theAnchor = 0;
} // namespace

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

bool ACIS_Reader_Private::Transfer(ModelData_Model& model)
{
    if (myData.IsNull()) {
        return false;
    }
    // The bodies are built by MorvaACISBRep, loaded on the first transfer.
    static Base_LazyLibrary theBRep("libMorvaACISBRep.so", &theAnchor);
    static const auto theTransfer =
        theBRep.Entry<ACIS_Reader_PrivateTransfer::Function>(ACIS_Reader_PrivateTransfer::kName);
    return theTransfer && theTransfer(*this, model);
}

} // namespace morva
