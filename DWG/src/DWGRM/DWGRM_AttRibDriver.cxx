#include "DWGRM_AttRibDriver.hxx"

#include "DWGRM_MTextDriver.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

namespace {

// Attribute flags.
constexpr uint8_t kInvisible = 0x01;
constexpr uint8_t kConstant = 0x02;
constexpr uint8_t kVerify = 0x04;
constexpr uint8_t kPreset = 0x08;

// R2018 attribute types: 1 single-line; 2 (values) and 4 (definitions)
// multi-line, which embed an MText.
constexpr uint8_t kSingleLine = 1;

// An R2018 multi-line attribute's MText: an entity's common data and the
// MText fields, without an object header of their own; then its annotative
// data.
void ReadMultiLineText(DWGRM_ObjectStreams& streams, DWGSchema_AttRib& attribute, const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    Base_Handle<DWGSchema_MText> mtext = Base_MakeHandled<DWGSchema_MText>();
    DWGRM_ObjectDriver::ReadCommonEntityData(streams, *mtext, info);
    DWGRM_MTextDriver::ReadMTextData(streams, *mtext, info);
    attribute.multiLineText = std::move(mtext);
    const uint16_t size = d.ReadBitShort(); // BS annotative data size
    if (size > 0) {
        d.Skip(size * 8ull);            // RC annotative data
        streams.Handles().ReadHandle(); // H registered application
        d.ReadBitShort();               // BS unknown
    }
}

} // namespace

void DWGRM_AttRibDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                              const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_AttRib& attribute = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    ReadEntityPrelude(streams, attribute, info);
    ReadAttributeData(streams, attribute, info);
}

void DWGRM_AttRibDriver::ReadAttributeData(DWGRM_ObjectStreams& streams, DWGSchema_AttRib& attribute,
                                           const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    ReadTextData(streams, attribute, info);
    if (Since(info.version, kR2010)) {
        d.ReadRawChar(); // RC 280 attribute version
    }
    if (Since(info.version, kR2018)) {
        const uint8_t type = d.ReadRawChar(); // RC 70 attribute type
        if (type > kSingleLine) {
            ReadMultiLineText(streams, attribute, info);
            if (d.Overrun()) {
                return;
            }
        }
    }
    attribute.tag = streams.Strings().ReadText(); // T 2 tag
    d.ReadBitShort();                             // BS 73 field length
    const uint8_t flags = d.ReadRawChar();        // RC 70 flags
    attribute.invisible = (flags & kInvisible) != 0;
    attribute.constant = (flags & kConstant) != 0;
    attribute.verify = (flags & kVerify) != 0;
    attribute.preset = (flags & kPreset) != 0;
    if (Since(info.version, kR2007)) {
        attribute.lockPosition = d.ReadBit(); // B 280 lock position
    }
}

} // namespace morva::internal
