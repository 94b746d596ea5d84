#include "ACISBase_RecordReader.hxx"

#include <charconv>
#include <cmath>
#include <cstring>

#include "ACISBase_SABTags.hxx"
#include "ACISBase_StreamText.hxx"

namespace morva {

namespace {

using namespace acis;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

//! A whole number of SAT text: an optional sign, then digits only.
bool IsIntegerText(std::string_view text)
{
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return false;
        }
    }
    return true;
}

bool ParseInteger(std::string_view text, int64_t& value)
{
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const auto result = std::from_chars(first, text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

ACISBase_RecordReader::ACISBase_RecordReader(const ACISBase_ParsedData& data, std::size_t index)
{
    Start(data, index);
    if (!myGood) {
        return;
    }
    // Past the entity type: in SAT text an optional sequence number ("-12")
    // and the type's word, in SAB the type's identifier parts.
    if (myText) {
        Token type = NextText();
        if (type.kind == Kind::Integer && type.integer <= 0) {
            type = NextText();
        }
        myGood = type.kind == Kind::Word;
    } else {
        myGood = NextBinary().kind == Kind::Word;
    }
}

ACISBase_RecordReader::ACISBase_RecordReader(const ACISBase_ParsedData& data, std::size_t index,
                                             std::size_t position)
{
    Start(data, index);
    if (myGood && position >= myPos && position <= myEnd) {
        myPos = position;
    } else {
        myGood = false;
    }
}

void ACISBase_RecordReader::Start(const ACISBase_ParsedData& data, std::size_t index)
{
    myText = data.format == ACISBase_ParsedData::Format::SAT;
    if (index >= data.records.size()) {
        myGood = false;
        return;
    }
    const ACISBase_ParsedData::Record& record = data.records[index];
    if (record.offset > data.bytes.size() || record.size > data.bytes.size() - record.offset) {
        myGood = false;
        return;
    }
    myBytes = data.bytes.data();
    myPos = record.offset;
    myEnd = record.offset + record.size;
}

ACISBase_RecordReader::Token ACISBase_RecordReader::Next()
{
    if (!myGood) {
        return Token();
    }
    return myText ? NextText() : NextBinary();
}

ACISBase_RecordReader::Token ACISBase_RecordReader::NextText()
{
    Token token;
    while (myPos < myEnd && IsBlank(myBytes[myPos])) {
        ++myPos;
    }
    const std::size_t start = myPos;
    while (myPos < myEnd && !IsBlank(myBytes[myPos])) {
        ++myPos;
    }
    const std::string_view text(reinterpret_cast<const char*>(myBytes) + start, myPos - start);
    if (text.empty() || text == "#") {
        myPos = myEnd;
        return token;
    }
    if (text == "{" || text == "}") {
        token.kind = text == "{" ? Kind::SubtypeStart : Kind::SubtypeEnd;
        return token;
    }
    if (text[0] == '$') {
        if (text.size() > 1 && IsIntegerText(text.substr(1)) && ParseInteger(text.substr(1), token.integer)
            && token.integer >= -1 && token.integer <= INT32_MAX) {
            token.kind = Kind::Pointer;
            return token;
        }
        myGood = false;
        return Token();
    }
    if (text[0] == '@') {
        // A counted string: "@" and its length, one blank, then the bytes.
        int64_t length = 0;
        if (text.size() > 1 && IsIntegerText(text.substr(1)) && ParseInteger(text.substr(1), length) && length >= 0
            && myPos < myEnd && static_cast<uint64_t>(length) <= myEnd - myPos - 1) {
            ++myPos;
            token.kind = Kind::String;
            token.text.assign(reinterpret_cast<const char*>(myBytes) + myPos, static_cast<std::size_t>(length));
            myPos += static_cast<std::size_t>(length);
            return token;
        }
        myGood = false;
        return Token();
    }
    const char first = text[0];
    if (IsDigit(first) || first == '-' || first == '+' || first == '.') {
        if (IsIntegerText(text) && ParseInteger(text, token.integer)) {
            token.kind = Kind::Integer;
            token.numbers[0] = static_cast<double>(token.integer);
            return token;
        }
        if (ParseSATReal(text, token.numbers[0])) {
            token.kind = Kind::Real;
            return token;
        }
        myGood = false;
        return Token();
    }
    token.kind = Kind::Word;
    token.text.assign(text.data(), text.size());
    return token;
}

ACISBase_RecordReader::Token ACISBase_RecordReader::NextBinary()
{
    Token token;
    const auto fail = [this]() {
        myGood = false;
        return Token();
    };
    const auto little = [this](std::size_t n) {
        uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) {
            v |= static_cast<uint64_t>(myBytes[myPos + i]) << (8 * i);
        }
        myPos += n;
        return v;
    };
    const auto real = [&little]() {
        const uint64_t bits = little(8);
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    };
    std::string name;
    for (;;) {
        if (myPos >= myEnd) {
            return fail();
        }
        const uint8_t tag = myBytes[myPos++];
        const int payload = SABFixedPayload(tag);
        if (payload > 0 && static_cast<std::size_t>(payload) > myEnd - myPos) {
            return fail();
        }
        if (!name.empty() && tag != kSABIdentifier && tag != kSABIdentifierPart) {
            return fail();
        }
        switch (tag) {
        case kSABRecordEnd: myPos = myEnd; return token;
        case kSABPointer:
            token.kind = Kind::Pointer;
            token.integer = static_cast<int32_t>(little(4));
            return token.integer >= -1 ? token : fail();
        case kSABByte:
        case kSABChar:
            token.kind = Kind::Integer;
            token.integer = static_cast<int8_t>(little(1));
            return token;
        case kSABShort:
            token.kind = Kind::Integer;
            token.integer = static_cast<int16_t>(little(2));
            return token;
        case kSABInt:
        case kSABEnum:
            token.kind = tag == kSABInt ? Kind::Integer : Kind::Enumeration;
            token.integer = static_cast<int32_t>(little(4));
            return token;
        case kSABFloat: {
            const uint32_t bits = static_cast<uint32_t>(little(4));
            float f;
            std::memcpy(&f, &bits, 4);
            token.kind = Kind::Real;
            token.numbers[0] = f;
            return token;
        }
        case kSABDouble:
        case kSABDouble2:
            token.kind = Kind::Real;
            token.numbers[0] = real();
            return token;
        case kSABPosition:
        case kSABVector:
            token.kind = Kind::Triple;
            for (double& d : token.numbers) {
                d = real();
            }
            return token;
        case kSABTrue: token.kind = Kind::True; return token;
        case kSABFalse: token.kind = Kind::False; return token;
        case kSABSubtypeStart: token.kind = Kind::SubtypeStart; return token;
        case kSABSubtypeEnd: token.kind = Kind::SubtypeEnd; return token;
        default: break;
        }
        const std::size_t width = static_cast<std::size_t>(SABStringLengthWidth(tag));
        if (width == 0 || width > myEnd - myPos) {
            return fail();
        }
        const std::size_t length = static_cast<std::size_t>(little(width));
        if (length > myEnd - myPos) {
            return fail();
        }
        const char* text = reinterpret_cast<const char*>(myBytes) + myPos;
        myPos += length;
        if (tag == kSABIdentifierPart) {
            name.append(text, length);
            name += '-';
            continue;
        }
        token.kind = tag == kSABIdentifier ? Kind::Word : Kind::String;
        token.text = std::move(name);
        token.text.append(text, length);
        return token;
    }
}

ACISBase_RecordReader::Token ACISBase_RecordReader::Expect(Kind kind)
{
    Token token = Next();
    if (token.kind != kind) {
        myGood = false;
        return Token();
    }
    return token;
}

ACISBase_RecordReader::Kind ACISBase_RecordReader::PeekKind() const
{
    ACISBase_RecordReader ahead = *this;
    return ahead.Next().kind;
}

bool ACISBase_RecordReader::PeekWord(std::string_view word) const
{
    ACISBase_RecordReader ahead = *this;
    const Token token = ahead.Next();
    return token.kind == Kind::Word && token.text == word;
}

int32_t ACISBase_RecordReader::Pointer()
{
    return static_cast<int32_t>(Expect(Kind::Pointer).integer);
}

int64_t ACISBase_RecordReader::Integer()
{
    return Expect(Kind::Integer).integer;
}

double ACISBase_RecordReader::Real()
{
    const Token token = Next();
    const bool number = token.kind == Kind::Real || (myText && token.kind == Kind::Integer);
    if (!number || !std::isfinite(token.numbers[0])) {
        myGood = false;
        return 0.0;
    }
    return token.numbers[0];
}

bool ACISBase_RecordReader::Logical(std::string_view trueWord, std::string_view falseWord)
{
    const Token token = Next();
    switch (token.kind) {
    case Kind::True: return true;
    case Kind::False: return false;
    case Kind::Word:
        if (myText && (token.text == trueWord || token.text == falseWord)) {
            return token.text == trueWord;
        }
        break;
    case Kind::Integer:
        if (myText && (token.integer == 0 || token.integer == 1)) {
            return token.integer == 1;
        }
        break;
    default: break;
    }
    myGood = false;
    return false;
}

int ACISBase_RecordReader::Enumeration(std::initializer_list<std::string_view> words)
{
    const Token token = Next();
    if (token.kind == Kind::Word && myText) {
        int index = 0;
        for (std::string_view word : words) {
            if (token.text == word) {
                return index;
            }
            ++index;
        }
    } else if ((token.kind == Kind::Enumeration || token.kind == Kind::Integer) && token.integer >= 0
               && static_cast<std::size_t>(token.integer) < words.size()) {
        return static_cast<int>(token.integer);
    }
    myGood = false;
    return 0;
}

std::string ACISBase_RecordReader::Word()
{
    return Expect(Kind::Word).text;
}

void ACISBase_RecordReader::Triple(double out[3])
{
    if (!myText && PeekKind() == Kind::Triple) {
        const Token token = Next();
        for (int i = 0; i < 3; ++i) {
            out[i] = token.numbers[i];
            if (!std::isfinite(out[i])) {
                myGood = false;
            }
        }
        return;
    }
    for (int i = 0; i < 3; ++i) {
        out[i] = Real();
    }
}

bool ACISBase_RecordReader::Bound(double& value)
{
    value = 0.0;
    const Token token = Next();
    bool finite = false;
    if (myText && token.kind == Kind::Word && (token.text == "I" || token.text == "F")) {
        finite = token.text == "F";
    } else if (!myText && (token.kind == Kind::True || token.kind == Kind::False)) {
        finite = token.kind == Kind::True;
    } else {
        myGood = false;
        return false;
    }
    if (finite) {
        value = Real();
    }
    return finite && myGood;
}

void ACISBase_RecordReader::BeginSubtype()
{
    Expect(Kind::SubtypeStart);
}

void ACISBase_RecordReader::Skip()
{
    const Token token = Next();
    if (token.kind == Kind::End) {
        myGood = false;
    } else if (token.kind == Kind::SubtypeStart) {
        SkipToSubtypeEnd();
    }
}

void ACISBase_RecordReader::Advance()
{
    if (Next().kind == Kind::End) {
        myGood = false;
    }
}

void ACISBase_RecordReader::SkipToSubtypeEnd()
{
    for (std::size_t depth = 1; myGood;) {
        const Kind kind = Next().kind;
        if (kind == Kind::End) {
            myGood = false;
        } else if (kind == Kind::SubtypeStart) {
            ++depth;
        } else if (kind == Kind::SubtypeEnd && --depth == 0) {
            return;
        }
    }
}

} // namespace morva
