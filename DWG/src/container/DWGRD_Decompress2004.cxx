#include "DWGRD_Decompress2004.hxx"

#include <cstring>

#include "DWGRD_CopyBytes.hxx"
#include "DWGRD_DecodeOutput.hxx"

namespace morva::internal {

namespace {

// One decoding run. Positions are indices into the input and the output;
// nothing holds a pointer into the output across a write.
template <typename Output>
class Decoder2004
{
public:
    Decoder2004(DWGRD_ByteSpan input, const Output& output)
        : myIn(input.begin), myInSize(input.Size()), myOut(output)
    {
    }

    DWGRD_DecompressResult Run()
    {
        if (myInSize == 0) {
            return Finish(DWGRD_DecompressResult::Status::Complete);
        }
        uint32_t opcode = 0;
        bool haveOpcode = false;
        std::size_t literal = 0;
        if (!LiteralLength(literal, opcode, haveOpcode) || !Literal(literal)) {
            return myResult;
        }
        while (myIp < myInSize) {
            if (myOp >= myOut.Limit()) {
                return Finish(DWGRD_DecompressResult::Status::OutputFull);
            }
            myInstruction = myIp;
            if (!haveOpcode) {
                opcode = myIn[myIp++];
            }
            haveOpcode = false;
            if (opcode == 0x11) {
                return Finish(DWGRD_DecompressResult::Status::Complete);
            }
            std::size_t length = 0;
            std::size_t offset = 0;
            uint32_t literalBits = 0;
            if (opcode >= 0x40) {
                uint8_t b = 0;
                if (!Byte(b)) {
                    return myResult;
                }
                length = (opcode >> 4) - 1;
                offset = static_cast<std::size_t>(b) * 4 + 1 + ((opcode >> 2) & 3);
                literalBits = opcode & 3;
            } else {
                if (opcode == 0x10 || opcode == 0x20) {
                    std::size_t count = 0;
                    if (!LongCount(count)) {
                        return myResult;
                    }
                    length = count + (opcode == 0x10 ? 9 : 0x21);
                } else if (opcode > 0x20) {
                    length = (opcode & 0x1F) + 2;
                } else if ((opcode & 7) == 0) {
                    uint8_t c = 0;
                    if (!Byte(c)) {
                        return myResult;
                    }
                    length = static_cast<std::size_t>(c) + 9;
                } else {
                    length = (opcode & 7) + 2;
                }
                uint16_t w = 0;
                if (!Word(w)) {
                    return myResult;
                }
                offset = static_cast<std::size_t>(w >> 2) + 1;
                if (opcode < 0x20) {
                    offset += 0x3FFF;
                    if (opcode != 0x10 && (opcode & 8) != 0) {
                        offset += 0x4000;
                    }
                }
                literalBits = w & 3;
            }
            if (!CopyBack(length, offset)) {
                return myResult;
            }
            if (literalBits != 0) {
                literal = literalBits;
            } else if (myIp >= myInSize) {
                break; // the input ends after a whole instruction
            } else if (!LiteralLength(literal, opcode, haveOpcode)) {
                return myResult;
            }
            if (!Literal(literal)) {
                return myResult;
            }
        }
        return Finish(DWGRD_DecompressResult::Status::Complete);
    }

private:
    DWGRD_DecompressResult& Finish(DWGRD_DecompressResult::Status status)
    {
        myResult.status = status;
        myResult.written = myOp;
        return myResult;
    }
    bool Fail(const char* problem)
    {
        Finish(DWGRD_DecompressResult::Status::Corrupt);
        myResult.problem = problem;
        myResult.inputOffset = myInstruction;
        return false;
    }
    bool Byte(uint8_t& b)
    {
        if (myIp >= myInSize) {
            return Fail("instruction runs past the end of the input");
        }
        b = myIn[myIp++];
        return true;
    }
    bool Word(uint16_t& w)
    {
        if (myInSize - myIp < 2) {
            myIp = myInSize;
            return Fail("instruction runs past the end of the input");
        }
        w = static_cast<uint16_t>(myIn[myIp] | (myIn[myIp + 1] << 8));
        myIp += 2;
        return true;
    }
    // Zero bytes stand for 255 each; the first non-zero byte ends the count.
    bool LongCount(std::size_t& count)
    {
        count = 0;
        for (;;) {
            uint8_t b = 0;
            if (!Byte(b)) {
                return false;
            }
            if (b != 0) {
                count += b;
                return true;
            }
            count += 0xFF;
        }
    }
    // Reads a literal length; a byte of 0x10 or more is no length but the
    // next opcode.
    bool LiteralLength(std::size_t& count, uint32_t& opcode, bool& haveOpcode)
    {
        uint8_t b = 0;
        if (!Byte(b)) {
            return false;
        }
        count = 0;
        if (b >= 0x10) {
            opcode = b;
            haveOpcode = true;
        } else if (b != 0) {
            count = static_cast<std::size_t>(b) + 3;
        } else {
            std::size_t zeros = 0;
            for (;;) {
                if (!Byte(b)) {
                    return false;
                }
                if (b != 0) {
                    break;
                }
                ++zeros;
            }
            count = 18 + 0xFF * zeros + b;
        }
        return true;
    }
    bool Literal(std::size_t count)
    {
        if (count == 0) {
            return true;
        }
        if (count > myInSize - myIp) {
            return Fail("literal run passes the end of the input");
        }
        const std::size_t n = myOut.Room(myOp, count);
        DWGRD_CopyBytes(myOut.Data() + myOp, myIn + myIp, n);
        myOp += n;
        myIp += count;
        if (n < count) {
            Finish(DWGRD_DecompressResult::Status::OutputFull);
            return false;
        }
        return true;
    }
    bool CopyBack(std::size_t length, std::size_t offset)
    {
        if (offset > myOp) {
            return Fail("back-reference before the start of the output");
        }
        const std::size_t n = myOut.Room(myOp, length);
        DWGRD_CopyBack(myOut.Data(), myOp, offset, n);
        myOp += n;
        if (n < length) {
            Finish(DWGRD_DecompressResult::Status::OutputFull);
            return false;
        }
        return true;
    }

    const uint8_t* myIn;
    std::size_t myInSize;
    Output myOut;
    std::size_t myIp = 0;
    std::size_t myOp = 0;
    std::size_t myInstruction = 0;
    DWGRD_DecompressResult myResult;
};

} // namespace

DWGRD_DecompressResult DWGRD_Decompress2004(DWGRD_ByteSpan input, uint8_t* output, std::size_t capacity)
{
    return Decoder2004<DWGRD_FixedOutput>(input, DWGRD_FixedOutput(output, capacity)).Run();
}

DWGBase_Bytes DWGRD_Decompress2004(DWGRD_ByteSpan input, std::size_t expectedSize, DWGRD_DecompressResult& result)
{
    DWGBase_Bytes out;
    const DWGRD_GrowingOutput output(out, expectedSize, DWGRD_FirstDecodeSize(input.Size()));
    result = Decoder2004<DWGRD_GrowingOutput>(input, output).Run();
    out.resize(result.written);
    return out;
}

} // namespace morva::internal
