/*
 * Tells SAB from SAT by the first bytes and hands whole data to the matching reader. The two
 * stream tests peek and apply the same checks that Parse applies to a byte vector. Parse moves the
 * bytes into the result first, and the chosen reader fills that same object.
 */
#include "ACISBase_Parser.hxx"

#include "ACISBase_SABReader.hxx"
#include "ACISBase_SATReader.hxx"
#include "ACISBase_StreamText.hxx"

namespace morva {

namespace {

//! Up to n bytes from the stream's position; the stream is put back where it
//! was (and its state cleared of the end-of-file a short read sets).
std::string PeekBytes(std::istream& stream, std::size_t n)
{
    std::string out(n, '\0');
    const std::istream::pos_type at = stream.tellg();
    stream.read(&out[0], static_cast<std::streamsize>(n));
    out.resize(static_cast<std::size_t>(stream.gcount()));
    // Clearing must come before seekg, which does nothing while the failbit of a short read is
    // set.
    stream.clear();
    if (at != std::istream::pos_type(-1)) {
        stream.seekg(at);
    }
    return out;
}

} // namespace

bool ACISBase_Parser::IsBinaryACIS(std::istream& stream)
{
    const std::string head = PeekBytes(stream, ACISBase_SABReader::kSignatureSize);
    return ACISBase_SABReader::HasSignature(reinterpret_cast<const uint8_t*>(head.data()), head.size());
}

bool ACISBase_Parser::IsTextACIS(std::istream& stream)
{
    const std::string head = PeekBytes(stream, 256);
    return ACISBase_SATReader::LooksLikeText(reinterpret_cast<const uint8_t*>(head.data()), head.size());
}

Base_Handle<ACISBase_ParsedData> ACISBase_Parser::Parse(std::vector<uint8_t> bytes, std::string& error)
{
    error.clear();
    Base_Handle<ACISBase_ParsedData> data = Base_MakeHandled<ACISBase_ParsedData>();
    data->bytes = std::move(bytes);
    const uint8_t* begin = data->bytes.data();
    const std::size_t size = data->bytes.size();
    bool read;
    // No data passes both tests: a SAB signature opens with a letter, where SAT needs an integer.
    if (ACISBase_SABReader::HasSignature(begin, size)) {
        read = ACISBase_SABReader::Read(*data, error);
    } else if (ACISBase_SATReader::LooksLikeText(begin, size)) {
        read = ACISBase_SATReader::Read(*data, error);
    } else {
        error = size == 0 ? std::string("no ACIS data (0 bytes)")
                          : "neither SAB nor SAT data (" + std::to_string(size) + " bytes starting "
                                + acis::HexPrefix(begin, size) + ")";
        read = false;
    }
    if (!read) {
        // A reader that fails may have filled the header and some records already, so the partial
        // result is dropped.
        data.reset();
    }
    return data;
}

} // namespace morva
