// The tags that open the values of SAB binary data.
#pragma once

#include <cstdint>

namespace morva::acis {

enum SABTag : uint8_t
{
    kSABByte = 0x01,
    kSABChar = 0x02,
    kSABShort = 0x03,
    kSABInt = 0x04,
    kSABFloat = 0x05,
    kSABDouble = 0x06,
    kSABString8 = 0x07,  //!< length in one byte
    kSABString16 = 0x08, //!< length in two bytes
    kSABString32 = 0x09, //!< length in four bytes
    kSABTrue = 0x0A,
    kSABFalse = 0x0B,
    kSABPointer = 0x0C,
    kSABIdentifier = 0x0D,     //!< the last part of a name
    kSABIdentifierPart = 0x0E, //!< a leading part, followed by "-"
    kSABSubtypeStart = 0x0F,
    kSABSubtypeEnd = 0x10,
    kSABRecordEnd = 0x11,
    kSABLiteralString = 0x12, //!< length in four bytes
    kSABPosition = 0x13,      //!< three doubles
    kSABVector = 0x14,        //!< three doubles
    kSABEnum = 0x15,
    kSABDouble2 = 0x17,
};

//! The bytes that follow a value tag of fixed size, or -1 for a tag that is
//! not one (strings, record ends and unknown tags).
inline int SABFixedPayload(uint8_t tag)
{
    switch (tag) {
    case kSABTrue:
    case kSABFalse:
    case kSABSubtypeStart:
    case kSABSubtypeEnd: return 0;
    case kSABByte:
    case kSABChar: return 1;
    case kSABShort: return 2;
    case kSABInt:
    case kSABFloat:
    case kSABPointer:
    case kSABEnum: return 4;
    case kSABDouble:
    case kSABDouble2: return 8;
    case kSABPosition:
    case kSABVector: return 24;
    default: return -1;
    }
}

//! The width of a string tag's length field, or 0 for a tag that is not a
//! string.
inline int SABStringLengthWidth(uint8_t tag)
{
    switch (tag) {
    case kSABString8:
    case kSABIdentifier:
    case kSABIdentifierPart: return 1;
    case kSABString16: return 2;
    case kSABString32:
    case kSABLiteralString: return 4;
    default: return 0;
    }
}

} // namespace morva::acis
