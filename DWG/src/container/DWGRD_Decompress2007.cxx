#include "DWGRD_Decompress2007.hxx"

#include <cstring>

#include "DWGRD_CopyBytes.hxx"
#include "DWGRD_DecodeOutput.hxx"

namespace morva::internal {

namespace {

// Output order of the input positions of a literal tail of r bytes
// (1 <= r <= 31); row r - 1. Full groups of 32 are handled apart.
const uint8_t theTailOrder[31][31] = {
    {0}, //  1: 0
    {1, 0}, //  2: 1, 0
    {2, 1, 0}, //  3: 2, 1, 0
    {0, 1, 2, 3}, //  4: 0..3
    {4, 0, 1, 2, 3}, //  5: 4, 0..3
    {5, 1, 2, 3, 4, 0}, //  6: 5, 1..4, 0
    {6, 5, 1, 2, 3, 4, 0}, //  7: 6, 5, 1..4, 0
    {0, 1, 2, 3, 4, 5, 6, 7}, //  8: 0..7
    {8, 0, 1, 2, 3, 4, 5, 6, 7}, //  9: 8, 0..7
    {9, 1, 2, 3, 4, 5, 6, 7, 8, 0}, // 10: 9, 1..8, 0
    {10, 9, 1, 2, 3, 4, 5, 6, 7, 8, 0}, // 11: 10, 9, 1..8, 0
    {8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7}, // 12: 8..11, 0..7
    {12, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7}, // 13: 12, 8..11, 0..7
    {13, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 0}, // 14: 13, 9..12, 1..8, 0
    {14, 13, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 0}, // 15: 14, 13, 9..12, 1..8, 0
    {8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 16: 8..15, 0..7
    {9, 10, 11, 12, 13, 14, 15, 16, 8, 0, 1, 2, 3, 4, 5, 6, 7}, // 17: 9..16, 8, 0..7
    {17, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 0}, // 18: 17, 9..16, 1..8, 0
    {18, 17, 16, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 19: 18, 17, 16, 8..15, 0..7
    {16, 17, 18, 19, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 20: 16..19, 8..15, 0..7
    {20, 16, 17, 18, 19, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 21: 20, 16..19, 8..15, 0..7
    {21, 20, 16, 17, 18, 19, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 22: 21, 20, 16..19, 8..15, 0..7
    {22, 21, 20, 16, 17, 18, 19, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 23: 22, 21, 20, 16..19, 8..15, 0..7
    {16, 17, 18, 19, 20, 21, 22, 23, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 24: 16..23, 8..15, 0..7
    {17, 18, 19, 20, 21, 22, 23, 24, 16, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 25: 17..24, 16, 8..15, 0..7
    {25, 17, 18, 19, 20, 21, 22, 23, 24, 16, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 26: 25, 17..24, 16, 8..15, 0..7
    {26, 25, 17, 18, 19, 20, 21, 22, 23, 24, 16, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 27: 26, 25, 17..24, 16, 8..15, 0..7
    {24, 25, 26, 27, 16, 17, 18, 19, 20, 21, 22, 23, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 28: 24..27, 16..23, 8..15, 0..7
    {28, 24, 25, 26, 27, 16, 17, 18, 19, 20, 21, 22, 23, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 29: 28, 24..27, 16..23, 8..15, 0..7
    {29, 28, 24, 25, 26, 27, 16, 17, 18, 19, 20, 21, 22, 23, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}, // 30: 29, 28, 24..27, 16..23, 8..15, 0..7
    {30, 26, 27, 28, 29, 18, 19, 20, 21, 22, 23, 24, 25, 10, 11, 12, 13, 14, 15, 16, 17, 2, 3, 4, 5, 6, 7, 8, 9, 1, 0}, // 31: 30, 26..29, 18..25, 10..17, 2..9, 1, 0
};

// Appends a group of r <= 32 literal bytes in their stored order.
inline void ReorderGroup(const uint8_t* in, std::size_t r, uint8_t* out)
{
    if (r == 32) {
        std::memcpy(out, in + 24, 8);
        std::memcpy(out + 8, in + 16, 8);
        std::memcpy(out + 16, in + 8, 8);
        std::memcpy(out + 24, in, 8);
        return;
    }
    const uint8_t* order = theTailOrder[r - 1];
    for (std::size_t i = 0; i < r; ++i) {
        out[i] = in[order[i]];
    }
}

template <typename Output>
class Decoder2007
{
public:
    Decoder2007(DWGRD_ByteSpan input, const Output& output)
        : myIn(input.begin), myInSize(input.Size()), myOut(output)
    {
    }

    DWGRD_DecompressResult Run()
    {
        if (myInSize == 0) {
            return Finish(DWGRD_DecompressResult::Status::Complete);
        }
        // A first byte of 0 is not consumed: it reads again as a literal code.
        uint32_t pending = myIn[0];
        if (pending != 0) {
            myIp = 1;
        }
        std::size_t pendingLiteral = 0;
        if (pending == 0x20) {
            uint8_t b = 0;
            if (!Skip(2) || !Byte(b)) {
                return myResult;
            }
            pending = b;
            pendingLiteral = b & 7;
        }
        for (;;) {
            if (Done()) {
                return myResult;
            }
            myInstruction = myIp;
            uint32_t opcode = 0;
            bool haveInstruction = false;
            if (pendingLiteral != 0) {
                if (!Literal(pendingLiteral)) {
                    return myResult;
                }
                pendingLiteral = 0;
            } else {
                if (pending == 0) {
                    uint8_t c = 0;
                    if (!Byte(c)) {
                        return myResult;
                    }
                    if (c >= 0x10) {
                        opcode = (c >> 4) == 0x0F ? (c & 0x0F) : c;
                        haveInstruction = true;
                    }
                    pending = c;
                }
                if (!haveInstruction) {
                    std::size_t count = 0;
                    if (!LiteralLength(pending, count) || !Literal(count)) {
                        return myResult;
                    }
                }
            }
            pending = 0;
            if (!haveInstruction && (Done() || !Opcode(opcode))) {
                return myResult;
            }
            std::size_t length = 0;
            std::size_t offset = 0;
            if (!Instruction(opcode, length, offset, pendingLiteral) || !CopyBack(length, offset)) {
                return myResult;
            }
        }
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
    // Whether decoding ends here: the input is used up or the output full.
    bool Done()
    {
        if (myOp >= myOut.Limit()) {
            Finish(DWGRD_DecompressResult::Status::OutputFull);
            return true;
        }
        if (myIp >= myInSize) {
            Finish(DWGRD_DecompressResult::Status::Complete);
            return true;
        }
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
    bool Skip(std::size_t n)
    {
        if (n > myInSize - myIp) {
            myIp = myInSize;
            return Fail("instruction runs past the end of the input");
        }
        myIp += n;
        return true;
    }
    bool Opcode(uint32_t& opcode)
    {
        uint8_t b = 0;
        if (!Byte(b)) {
            return false;
        }
        opcode = b;
        return true;
    }
    bool LiteralLength(uint32_t code, std::size_t& count)
    {
        count = static_cast<std::size_t>(code) + 8;
        if (count == 0x17) {
            uint8_t m = 0;
            if (!Byte(m)) {
                return false;
            }
            count += m;
            if (m == 0xFF) {
                uint8_t lo = 0;
                uint8_t hi = 0;
                if (!Byte(lo) || !Byte(hi)) {
                    return false;
                }
                count += static_cast<std::size_t>(lo) | (static_cast<std::size_t>(hi) << 8);
            }
        }
        return true;
    }
    bool Instruction(uint32_t op, std::size_t& length, std::size_t& offset, std::size_t& nextLiteral)
    {
        uint8_t b1 = 0;
        uint8_t b2 = 0;
        uint8_t b3 = 0;
        uint8_t b4 = 0;
        switch (op >> 4) {
        case 0:
            if (!Byte(b1) || !Byte(b2)) {
                return false;
            }
            length = (op & 0x0F) + 0x13 + ((b2 >> 3) & 0x10);
            offset = b1 + 1 + (static_cast<std::size_t>(b2 & 0x78) << 5);
            nextLiteral = b2 & 7;
            return true;
        case 1:
            if (!Byte(b1) || !Byte(b2)) {
                return false;
            }
            length = (op & 0x0F) + 3;
            offset = b1 + 1 + (static_cast<std::size_t>(b2 & 0xF8) << 5);
            nextLiteral = b2 & 7;
            return true;
        case 2:
            if (!Byte(b1) || !Byte(b2) || !Byte(b3)) {
                return false;
            }
            offset = b1 + (static_cast<std::size_t>(b2) << 8);
            if ((op & 8) == 0) {
                length = (op & 7) + (b3 & 0xF8);
                nextLiteral = b3 & 7;
            } else {
                if (!Byte(b4)) {
                    return false;
                }
                offset += 1;
                length = (op & 7) + static_cast<std::size_t>(b3) * 8 + (static_cast<std::size_t>(b4 & 0xF8) << 8)
                         + 0x100;
                nextLiteral = b4 & 7;
            }
            return true;
        default:
            if (!Byte(b1)) {
                return false;
            }
            length = op >> 4;
            offset = (op & 0x0F) + 1 + (static_cast<std::size_t>(b1 & 0xF8) << 1);
            nextLiteral = b1 & 7;
            return true;
        }
    }
    bool Literal(std::size_t count)
    {
        if (count > myInSize - myIp) {
            return Fail("literal run passes the end of the input");
        }
        while (count > 0) {
            const std::size_t group = count >= 32 ? 32 : count;
            const std::size_t room = myOut.Room(myOp, group);
            if (group <= room) {
                ReorderGroup(myIn + myIp, group, myOut.Data() + myOp);
                myOp += group;
            } else {
                uint8_t scratch[32];
                ReorderGroup(myIn + myIp, group, scratch);
                std::memcpy(myOut.Data() + myOp, scratch, room);
                myOp += room;
                myIp += count;
                Finish(DWGRD_DecompressResult::Status::OutputFull);
                return false;
            }
            myIp += group;
            count -= group;
        }
        return true;
    }
    bool CopyBack(std::size_t length, std::size_t offset)
    {
        if (offset == 0) {
            return Fail("back-reference of offset 0");
        }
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

DWGRD_DecompressResult DWGRD_Decompress2007(DWGRD_ByteSpan input, uint8_t* output, std::size_t capacity)
{
    return Decoder2007<DWGRD_FixedOutput>(input, DWGRD_FixedOutput(output, capacity)).Run();
}

DWGBase_Bytes DWGRD_Decompress2007(DWGRD_ByteSpan input, std::size_t expectedSize, DWGRD_DecompressResult& result)
{
    DWGBase_Bytes out;
    const DWGRD_GrowingOutput output(out, expectedSize, DWGRD_FirstDecodeSize(input.Size()));
    result = Decoder2007<DWGRD_GrowingOutput>(input, output).Run();
    out.resize(result.written);
    return out;
}

} // namespace morva::internal
