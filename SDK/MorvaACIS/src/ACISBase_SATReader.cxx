#include "ACISBase_SATReader.hxx"

#include <charconv>
#include <system_error>
#include <vector>

#include "ACISBase_StreamText.hxx"

namespace morva {

namespace {

using namespace acis;

//! A decimal integer token (optional sign), within 32 bits.
bool ParseInt(const std::string& token, int64_t& value)
{
    if (token.empty() || token.size() > 12) {
        return false;
    }
    std::size_t i = token[0] == '-' || token[0] == '+' ? 1 : 0;
    if (i == token.size()) {
        return false;
    }
    int64_t v = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') {
            return false;
        }
        v = v * 10 + (token[i] - '0');
    }
    value = token[0] == '-' ? -v : v;
    return value >= INT32_MIN && value <= INT32_MAX;
}

class Cursor
{
public:
    Cursor(const uint8_t* data, std::size_t size) : myData(data), mySize(size) {}

    std::size_t Position() const { return myPos; }
    bool AtEnd() const { return myPos >= mySize; }
    uint8_t Peek() const { return myData[myPos]; }
    void SkipBlanks()
    {
        while (myPos < mySize && IsBlank(myData[myPos])) {
            ++myPos;
        }
    }
    //! Blanks within the current line only.
    void SkipLineBlanks()
    {
        while (myPos < mySize && IsBlank(myData[myPos]) && myData[myPos] != '\n') {
            ++myPos;
        }
    }
    std::string Token()
    {
        SkipBlanks();
        const std::size_t start = myPos;
        while (myPos < mySize && !IsBlank(myData[myPos])) {
            ++myPos;
        }
        return std::string(reinterpret_cast<const char*>(myData) + start, myPos - start);
    }
    //! The next n bytes as they stand; false when fewer are left.
    bool Take(std::size_t n, std::string& out)
    {
        if (n > mySize - myPos) {
            return false;
        }
        out.assign(reinterpret_cast<const char*>(myData) + myPos, n);
        myPos += n;
        return true;
    }
    //! Passes over the next n bytes; false when fewer are left.
    bool Skip(std::size_t n)
    {
        if (n > mySize - myPos) {
            return false;
        }
        myPos += n;
        return true;
    }
    void Advance(std::size_t n) { myPos += n; }

private:
    const uint8_t* myData;
    std::size_t mySize;
    std::size_t myPos = 0;
};

//! The tokens of the first line.
std::vector<std::string> FirstLineTokens(const uint8_t* data, std::size_t size)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < size && data[i] != '\n') {
        while (i < size && data[i] != '\n' && IsBlank(data[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < size && !IsBlank(data[i])) {
            ++i;
        }
        if (i > start) {
            tokens.emplace_back(reinterpret_cast<const char*>(data) + start, i - start);
        }
        if (tokens.size() > 8) {
            break;
        }
    }
    return tokens;
}

//! A string of the product line: its length, one blank, then that many bytes.
bool ReadCountedString(Cursor& in, std::string& out)
{
    int64_t n = 0;
    if (!ParseInt(in.Token(), n) || n < 0 || in.AtEnd() || in.Peek() != ' ') {
        return false;
    }
    in.Advance(1);
    return in.Take(static_cast<std::size_t>(n), out);
}

//! A string of a record: "@" and its length, one blank, then the bytes.
bool SkipAtString(Cursor& in)
{
    int64_t n = 0;
    if (!ParseInt(in.Token().substr(1), n) || n < 0 || in.AtEnd() || in.Peek() != ' ') {
        return false;
    }
    in.Advance(1);
    return in.Skip(static_cast<std::size_t>(n));
}

} // namespace

bool ACISBase_SATReader::LooksLikeText(const uint8_t* data, std::size_t size)
{
    const std::vector<std::string> tokens = FirstLineTokens(data, size < 256 ? size : 256);
    if (tokens.size() < 3) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        int64_t v = 0;
        if (!ParseInt(tokens[i], v)) {
            return false;
        }
    }
    return true;
}

bool ACISBase_SATReader::Read(ACISBase_ParsedData& data, std::string& error)
{
    const uint8_t* bytes = data.bytes.data();
    const std::size_t size = data.bytes.size();
    if (!LooksLikeText(bytes, size)) {
        error = "SAT data does not start with a header line of three integers";
        return false;
    }
    data.format = ACISBase_ParsedData::Format::SAT;
    Cursor in(bytes, size);
    int64_t values[4] = {0, 0, 0, 0};
    const std::vector<std::string> first = FirstLineTokens(bytes, size);
    for (std::size_t i = 0; i < first.size() && i < 4; ++i) {
        if (!ParseInt(first[i], values[i])) {
            break;
        }
    }
    data.version = static_cast<int32_t>(values[0]);
    data.storedRecordCount = static_cast<int32_t>(values[1]);
    data.storedEntityCount = static_cast<int32_t>(values[2]);
    data.flags = static_cast<int32_t>(values[3]);
    if (data.version <= 0) {
        error = "SAT version " + std::to_string(data.version) + " is not a version";
        return false;
    }
    while (!in.AtEnd() && in.Peek() != '\n') {
        in.Advance(1);
    }

    if (data.version >= 400) {
        if (!ReadCountedString(in, data.productId) || !ReadCountedString(in, data.acisVersion)
            || !ReadCountedString(in, data.date)) {
            error = "SAT header line of product, version and date is cut off or malformed (byte "
                    + std::to_string(in.Position()) + ")";
            return false;
        }
        if (!ParseSATReal(in.Token(), data.unitsInMillimetres) || !ParseSATReal(in.Token(), data.absoluteTolerance)
            || !ParseSATReal(in.Token(), data.normalTolerance)) {
            error = "SAT header line of units and tolerances is malformed (byte " + std::to_string(in.Position())
                    + ")";
            return false;
        }
    }

    bool history = false;
    int64_t largestPointer = -1;
    for (;;) {
        in.SkipBlanks();
        if (in.AtEnd()) {
            if (EndsWithoutMarker(data, error)) {
                break;
            }
            return false;
        }
        const std::size_t start = in.Position();
        std::string type = in.Token();
        if (IsTerminator(type)) {
            data.terminator = type;
            break;
        }
        if (type == kBeginOfHistory) {
            history = true;
            continue;
        }
        if (type == kEndOfHistory) {
            history = false;
            continue;
        }
        int64_t sequence = 0;
        if (type.size() > 1 && type[0] == '-' && ParseInt(type, sequence)) {
            type = in.Token(); // a record's sequence number comes before its type
        }
        if (!IsEntityTypeName(type)) {
            error = "SAT record " + std::to_string(data.records.size()) + " at byte " + std::to_string(start)
                    + " does not start with an entity type (\"" + type.substr(0, 32) + "\")";
            return false;
        }
        for (;;) {
            in.SkipBlanks();
            if (in.AtEnd()) {
                error = "SAT data ends inside record " + std::to_string(data.records.size()) + " (\"" + type
                        + "\", from byte " + std::to_string(start) + ")";
                return false;
            }
            if (in.Peek() == '@') {
                if (!SkipAtString(in)) {
                    error = "SAT string in record " + std::to_string(data.records.size()) + " (\"" + type
                            + "\") is cut off or malformed at byte " + std::to_string(in.Position());
                    return false;
                }
                continue;
            }
            const std::string token = in.Token();
            if (token == "#") {
                break;
            }
            if (token[0] == '$') {
                int64_t pointer = 0;
                if (!ParseInt(token.substr(1), pointer) || pointer < -1) {
                    error = "SAT pointer \"" + token.substr(0, 32) + "\" in record "
                            + std::to_string(data.records.size()) + " is not a record number";
                    return false;
                }
                if (pointer > largestPointer) {
                    largestPointer = pointer;
                }
            }
        }
        data.records.push_back({std::move(type), start, in.Position() - start, history});
    }
    if (largestPointer >= static_cast<int64_t>(data.records.size())) {
        error = "SAT pointer $" + std::to_string(largestPointer) + " names no record (the data holds "
                + std::to_string(data.records.size()) + ")";
        return false;
    }
    return true;
}

} // namespace morva
