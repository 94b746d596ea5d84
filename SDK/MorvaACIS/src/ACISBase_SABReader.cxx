#include "ACISBase_SABReader.hxx"

#include <cstring>

#include "ACISBase_SABTags.hxx"
#include "ACISBase_StreamText.hxx"

namespace morva {

namespace {

using namespace acis;

constexpr const char kACISSignature[] = "ACIS BinaryFile";
constexpr const char kASMSignature[] = "ASM BinaryFile4";

class Cursor
{
public:
    Cursor(const uint8_t* data, std::size_t size, std::size_t pos) : myData(data), mySize(size), myPos(pos) {}

    std::size_t Position() const { return myPos; }
    bool AtEnd() const { return myPos >= mySize; }
    bool CanRead(std::size_t n) const { return n <= mySize - myPos; }
    uint8_t U8() { return myData[myPos++]; }
    uint32_t U32()
    {
        const uint8_t* p = myData + myPos;
        myPos += 4;
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16
               | static_cast<uint32_t>(p[3]) << 24;
    }
    double F64()
    {
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i) {
            bits = bits << 8 | myData[myPos + i];
        }
        myPos += 8;
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    std::string Text(std::size_t n)
    {
        std::string s(reinterpret_cast<const char*>(myData) + myPos, n);
        myPos += n;
        return s;
    }
    void Skip(std::size_t n) { myPos += n; }

private:
    const uint8_t* myData;
    std::size_t mySize;
    std::size_t myPos;
};

//! A string value after its tag; false when the tag is not a string tag or
//! the string is cut off.
bool ReadString(Cursor& in, uint8_t tag, std::string* out)
{
    const std::size_t width = static_cast<std::size_t>(SABStringLengthWidth(tag));
    if (width == 0 || !in.CanRead(width)) {
        return false;
    }
    std::size_t n = 0;
    for (std::size_t i = 0; i < width; ++i) {
        n |= static_cast<std::size_t>(in.U8()) << (8 * i);
    }
    if (!in.CanRead(n)) {
        return false;
    }
    if (out) {
        *out = in.Text(n);
    } else {
        in.Skip(n);
    }
    return true;
}

bool ReadTaggedString(Cursor& in, std::string& out)
{
    return !in.AtEnd() && ReadString(in, in.U8(), &out);
}

bool ReadTaggedDouble(Cursor& in, double& out)
{
    if (!in.CanRead(9) || in.U8() != kSABDouble) {
        return false;
    }
    out = in.F64();
    return true;
}

} // namespace

bool ACISBase_SABReader::HasSignature(const uint8_t* data, std::size_t size)
{
    return size >= kSignatureSize
           && (std::memcmp(data, kACISSignature, kSignatureSize) == 0
               || std::memcmp(data, kASMSignature, kSignatureSize) == 0);
}

bool ACISBase_SABReader::Read(ACISBase_ParsedData& data, std::string& error)
{
    const uint8_t* bytes = data.bytes.data();
    const std::size_t size = data.bytes.size();
    if (!HasSignature(bytes, size)) {
        error = "SAB data does not start with \"ACIS BinaryFile\" or \"ASM BinaryFile4\"";
        return false;
    }
    data.format = ACISBase_ParsedData::Format::SAB;
    Cursor in(bytes, size, kSignatureSize);
    if (!in.CanRead(16)) {
        error = "SAB header is cut off after " + std::to_string(size) + " bytes";
        return false;
    }
    data.version = static_cast<int32_t>(in.U32());
    data.storedRecordCount = static_cast<int32_t>(in.U32());
    data.storedEntityCount = static_cast<int32_t>(in.U32());
    data.flags = static_cast<int32_t>(in.U32());
    if (data.version <= 0) {
        error = "SAB version " + std::to_string(data.version) + " is not a version";
        return false;
    }
    if (data.version >= 400) {
        if (!ReadTaggedString(in, data.productId) || !ReadTaggedString(in, data.acisVersion)
            || !ReadTaggedString(in, data.date) || !ReadTaggedDouble(in, data.unitsInMillimetres)
            || !ReadTaggedDouble(in, data.absoluteTolerance) || !ReadTaggedDouble(in, data.normalTolerance)) {
            error = "SAB header of product, version, date, units and tolerances is cut off or malformed (byte "
                    + std::to_string(in.Position()) + ")";
            return false;
        }
    }

    bool history = false;
    int64_t largestPointer = -1;
    for (;;) {
        if (in.AtEnd()) {
            if (EndsWithoutMarker(data, error)) {
                break;
            }
            return false;
        }
        const std::size_t start = in.Position();
        // The entity type: leading parts joined by "-", then the last part.
        std::string type;
        for (;;) {
            const uint8_t tag = in.AtEnd() ? 0 : in.U8();
            std::string part;
            if ((tag != kSABIdentifierPart && tag != kSABIdentifier) || !ReadString(in, tag, &part)) {
                error = "SAB record " + std::to_string(data.records.size()) + " at byte " + std::to_string(start)
                        + " does not start with an entity type (tag 0x" + HexPrefix(&tag, 1) + ")";
                return false;
            }
            type += part;
            if (tag == kSABIdentifier) {
                break;
            }
            type += '-';
        }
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
        if (!IsEntityTypeName(type)) {
            error = "SAB record " + std::to_string(data.records.size()) + " at byte " + std::to_string(start)
                    + " has no entity type name (\"" + type.substr(0, 32) + "\")";
            return false;
        }
        for (;;) {
            if (in.AtEnd()) {
                error = "SAB data ends inside record " + std::to_string(data.records.size()) + " (\"" + type
                        + "\", from byte " + std::to_string(start) + ")";
                return false;
            }
            const std::size_t at = in.Position();
            const uint8_t tag = in.U8();
            if (tag == kSABRecordEnd) {
                break;
            }
            if (tag == kSABPointer && in.CanRead(4)) {
                const int64_t pointer = static_cast<int32_t>(in.U32());
                if (pointer < -1) {
                    error = "SAB pointer " + std::to_string(pointer) + " in record "
                            + std::to_string(data.records.size()) + " is not a record number";
                    return false;
                }
                if (pointer > largestPointer) {
                    largestPointer = pointer;
                }
                continue;
            }
            const int payload = SABFixedPayload(tag);
            if (payload < 0 && SABStringLengthWidth(tag) == 0) {
                error = "SAB tag 0x" + HexPrefix(&tag, 1) + " at byte " + std::to_string(at) + " in record "
                        + std::to_string(data.records.size()) + " (\"" + type + "\") is not a value tag";
                return false;
            }
            const bool whole = payload >= 0 ? in.CanRead(static_cast<std::size_t>(payload))
                                            : ReadString(in, tag, nullptr);
            if (!whole) {
                error = "SAB data ends inside record " + std::to_string(data.records.size()) + " (\"" + type
                        + "\", value at byte " + std::to_string(at) + ")";
                return false;
            }
            if (payload > 0) {
                in.Skip(static_cast<std::size_t>(payload));
            }
        }
        data.records.push_back({std::move(type), start, in.Position() - start, history});
    }
    if (largestPointer >= static_cast<int64_t>(data.records.size())) {
        error = "SAB pointer " + std::to_string(largestPointer) + " names no record (the data holds "
                + std::to_string(data.records.size()) + ")";
        return false;
    }
    return true;
}

} // namespace morva
