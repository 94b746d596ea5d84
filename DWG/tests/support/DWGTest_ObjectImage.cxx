#include "DWGTest_ObjectImage.hxx"

namespace dwgtest {

namespace Version = morva::internal::DWGRM_Version;

DWGTest_ObjectImage::DWGTest_ObjectImage(int32_t version, uint16_t type, uint64_t handle)
    : myVersion(version), myType(type), myHandle(handle), myData(version), myStrings(version), myHandles(version)
{
}

DWGTest_BitWriter& DWGTest_ObjectImage::Strings()
{
    return Version::Before(myVersion, Version::kR2007) ? myData : myStrings;
}

DWGTest_ObjectImage::Image DWGTest_ObjectImage::Build() const
{
    const bool hasStringStream = Version::Since(myVersion, Version::kR2007);
    const bool hasDataSize = Version::Before(myVersion, Version::kR2010);

    // The data part: data stream, then (R2007+) texts, size words and flag.
    DWGTest_BitWriter dataPart(myVersion);
    dataPart.Append(myData);
    if (hasStringStream) {
        DWGTest_AppendStringStream(dataPart, myStrings, myStringFlag, mySizeWords);
    }

    DWGTest_BitWriter head(myVersion);
    head.WriteObjectType(myType);
    const uint64_t typeBits = head.BitCount();
    DWGTest_BitWriter ownHandle(myVersion);
    ownHandle.WriteHandle(0, myHandle);
    const uint64_t bitsBeforeData = typeBits + (hasDataSize ? 32 : 0) + ownHandle.BitCount();
    const uint64_t dataEnd = bitsBeforeData + dataPart.BitCount();
    const uint64_t bodyBits = dataEnd + myHandles.BitCount();
    const uint32_t naturalSize = static_cast<uint32_t>((bodyBits + 7) / 8);
    const uint32_t naturalHandleBits = static_cast<uint32_t>(uint64_t(naturalSize) * 8 - dataEnd);
    const uint32_t handleBits = myHandleBits.value_or(naturalHandleBits);

    DWGTest_BitWriter body(myVersion);
    body.Append(head);
    if (hasDataSize) {
        // Bits from the start of the body to the handle stream.
        body.WriteRawLong(static_cast<uint32_t>(uint64_t(naturalSize) * 8 - handleBits));
    }
    body.Append(ownHandle).Append(dataPart).Append(myHandles);

    Image image;
    image.size = mySize.value_or(naturalSize);
    image.handleStreamBits = handleBits;
    image.bitsBeforeData = bitsBeforeData;
    image.dataStreamBits = myData.BitCount();

    DWGTest_BitWriter prefix(myVersion);
    prefix.WriteModularShort(image.size);
    if (!hasDataSize) {
        prefix.WriteUnsignedModularChar(handleBits);
    }
    image.bytes = prefix.Bytes();
    image.bodyOffset = image.bytes.size();
    image.bytes.insert(image.bytes.end(), body.Bytes().begin(), body.Bytes().end());
    image.bytes.resize(image.bodyOffset + naturalSize, 0);
    const uint16_t crc = DWGTest_Crc16(image.bytes.data(), image.bytes.size());
    image.bytes.push_back(static_cast<uint8_t>(crc));
    image.bytes.push_back(static_cast<uint8_t>(crc >> 8));
    return image;
}

DWGTest_ObjectImage::Prefix DWGTest_ObjectImage::ReadPrefix(const uint8_t* begin, const uint8_t* end,
                                                             std::size_t offset, int32_t version)
{
    using morva::internal::DWGRM_BitViewReader;
    Prefix prefix;
    const std::size_t total = static_cast<std::size_t>(end - begin);
    if (offset >= total) {
        return prefix;
    }
    DWGRM_BitViewReader in(begin, end, uint64_t(offset) * 8, uint64_t(total - offset) * 8, version);
    prefix.size = in.ReadModularShort();
    uint64_t mc = 0;
    if (Version::Since(version, Version::kR2010)) {
        mc = in.ReadUnsignedModularChar(5);
    }
    const std::size_t body = static_cast<std::size_t>(in.Position() / 8);
    if (in.Overrun() || prefix.size > total - body) {
        return prefix;
    }
    prefix.view = DWGRM_BitViewReader(begin, end, uint64_t(body) * 8, uint64_t(prefix.size) * 8, version);
    prefix.type = prefix.view.ReadObjectType();
    uint32_t dataBits = 0;
    if (Version::Before(version, Version::kR2010)) {
        dataBits = prefix.view.ReadRawLong();
    }
    prefix.handle = prefix.view.ReadHandle();
    prefix.handleStreamBits = Version::Before(version, Version::kR2010)
                                  ? static_cast<uint32_t>(uint64_t(prefix.size) * 8 - dataBits)
                                  : static_cast<uint32_t>(mc);
    prefix.complete = !prefix.view.Overrun();
    return prefix;
}

void DWGTest_AppendStringStream(DWGTest_BitWriter& part, const DWGTest_BitWriter& strings, std::optional<bool> flag,
                                const std::optional<std::vector<uint16_t>>& sizeWords)
{
    const bool hasStrings = flag.value_or(strings.BitCount() > 0);
    if (hasStrings) {
        part.Append(strings);
        std::vector<uint16_t> words;
        if (sizeWords) {
            words = *sizeWords;
        } else {
            uint64_t size = strings.BitCount();
            do {
                words.push_back(static_cast<uint16_t>(size & 0x7FFF));
                size >>= 15;
            } while (size != 0);
            for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                words[i] |= 0x8000;
            }
        }
        // Stored front to back: the highest word first, the lowest just
        // before the flag.
        for (std::size_t i = words.size(); i-- > 0;) {
            part.WriteRawShort(words[i]);
        }
    }
    part.WriteBit(hasStrings);
}

uint16_t DWGTest_Crc16(const uint8_t* data, std::size_t n, uint16_t seed)
{
    uint16_t crc = seed;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
        }
    }
    return crc;
}

} // namespace dwgtest
