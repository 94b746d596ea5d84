// Test-side encoding of R2007 compressed literals, written from the format's
// table of literal byte orders (independently of the decoder's own table).
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace dwgtest {

using Bytes = std::vector<uint8_t>;

//! Input positions in output order for a literal tail of r bytes, from the
//! format's table ("a-b" ranges and single positions).
inline std::vector<std::size_t> TailOrder(std::size_t r)
{
    static const char* const theTable[] = {
        "0", "1,0", "2,1,0", "0-3", "4,0-3", "5,1-4,0", "6,5,1-4,0", "0-7", "8,0-7", "9,1-8,0", "10,9,1-8,0",
        "8-11,0-7", "12,8-11,0-7", "13,9-12,1-8,0", "14,13,9-12,1-8,0", "8-15,0-7", "9-16,8,0-7",
        "17,9-16,1-8,0", "18,17,16,8-15,0-7", "16-19,8-15,0-7", "20,16-19,8-15,0-7", "21,20,16-19,8-15,0-7",
        "22,21,20,16-19,8-15,0-7", "16-23,8-15,0-7", "17-24,16,8-15,0-7", "25,17-24,16,8-15,0-7",
        "26,25,17-24,16,8-15,0-7", "24-27,16-23,8-15,0-7", "28,24-27,16-23,8-15,0-7",
        "29,28,24-27,16-23,8-15,0-7", "30,26-29,18-25,10-17,2-9,1,0"};
    std::vector<std::size_t> order;
    std::stringstream in(theTable[r - 1]);
    std::string part;
    while (std::getline(in, part, ',')) {
        const auto dash = part.find('-');
        if (dash == std::string::npos) {
            order.push_back(std::stoul(part));
        } else {
            for (std::size_t i = std::stoul(part.substr(0, dash)); i <= std::stoul(part.substr(dash + 1)); ++i) {
                order.push_back(i);
            }
        }
    }
    return order;
}

//! What a literal of these input bytes decodes to.
inline Bytes ReorderLiteral(const Bytes& in)
{
    Bytes out;
    std::size_t at = 0;
    for (; in.size() - at >= 32; at += 32) {
        for (std::size_t group : {24u, 16u, 8u, 0u}) {
            for (std::size_t i = 0; i < 8; ++i) {
                out.push_back(in[at + group + i]);
            }
        }
    }
    if (at < in.size()) {
        for (std::size_t p : TailOrder(in.size() - at)) {
            out.push_back(in[at + p]);
        }
    }
    return out;
}

//! The input bytes of a literal that decodes to wanted.
inline Bytes LiteralInput(const Bytes& wanted)
{
    Bytes in(wanted.size());
    std::size_t at = 0;
    for (; wanted.size() - at >= 32; at += 32) {
        std::size_t k = 0;
        for (std::size_t group : {24u, 16u, 8u, 0u}) {
            for (std::size_t i = 0; i < 8; ++i) {
                in[at + group + i] = wanted[at + k++];
            }
        }
    }
    if (at < wanted.size()) {
        const auto order = TailOrder(wanted.size() - at);
        for (std::size_t i = 0; i < order.size(); ++i) {
            in[at + order[i]] = wanted[at + i];
        }
    }
    return in;
}

//! A compressed stream of one literal that decodes to wanted.
inline Bytes LiteralStream2007(const Bytes& wanted)
{
    Bytes out;
    const std::size_t n = wanted.size();
    if (n == 0) {
        return out;
    }
    if (n < 8) {
        out = {0x20, 0x00, 0x00, static_cast<uint8_t>(n)};
    } else if (n < 0x17) {
        out = {static_cast<uint8_t>(n - 8)};
    } else if (n - 0x17 < 0xFF) {
        out = {0x0F, static_cast<uint8_t>(n - 0x17)};
    } else {
        const std::size_t extra = n - 0x17 - 0xFF;
        out = {0x0F, 0xFF, static_cast<uint8_t>(extra & 0xFF), static_cast<uint8_t>(extra >> 8)};
    }
    const Bytes in = LiteralInput(wanted);
    out.insert(out.end(), in.begin(), in.end());
    return out;
}

} // namespace dwgtest
