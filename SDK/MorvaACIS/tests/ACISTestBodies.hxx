// Test data of the ACIS reader: a writer of SAB values, and small bodies in
// SAT text whose shapes are known (volumes and areas in closed form).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace acistest {

// Writes SAB values with their tags.
class SabWriter
{
public:
    explicit SabWriter(const char* signature, int32_t version = 21800)
    {
        out.assign(signature, signature + 15);
        Raw32(version);
        Raw32(0);
        Raw32(1);
        Raw32(12);
        Str("Autodesk AutoCAD");
        Str("ASM 230.7.0.65535 NT");
        Str("Tue Dec  2 10:27:19 2025");
        Double(25.4);
        Double(1e-6);
        Double(1e-10);
    }
    //! An entity type: leading parts with tag 0x0E, the last with 0x0D.
    SabWriter& Type(const std::string& name)
    {
        std::size_t start = 0;
        for (;;) {
            const std::size_t dash = name.find('-', start);
            const std::string part = name.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
            out.push_back(dash == std::string::npos ? 0x0D : 0x0E);
            out.push_back(static_cast<uint8_t>(part.size()));
            out.insert(out.end(), part.begin(), part.end());
            if (dash == std::string::npos) {
                return *this;
            }
            start = dash + 1;
        }
    }
    SabWriter& Ptr(int32_t p) { return Tag(0x0C).Raw32(static_cast<uint32_t>(p)); }
    SabWriter& Int(int32_t v) { return Tag(0x04).Raw32(static_cast<uint32_t>(v)); }
    SabWriter& Double(double d)
    {
        Tag(0x06);
        uint8_t b[8];
        std::memcpy(b, &d, 8);
        out.insert(out.end(), b, b + 8);
        return *this;
    }
    SabWriter& Position(double x, double y, double z) { return Tag(0x13).Raw3(x, y, z); }
    SabWriter& Vector(double x, double y, double z) { return Tag(0x14).Raw3(x, y, z); }
    SabWriter& Logical(bool value) { return Tag(value ? 0x0A : 0x0B); }
    //! A finite end of an interval: the true tag and the value.
    SabWriter& Bound(double d) { return Logical(true).Double(d); }
    SabWriter& Raw3(double x, double y, double z)
    {
        for (double d : {x, y, z}) {
            uint8_t b[8];
            std::memcpy(b, &d, 8);
            out.insert(out.end(), b, b + 8);
        }
        return *this;
    }
    SabWriter& Str(const std::string& s)
    {
        Tag(0x07);
        out.push_back(static_cast<uint8_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
        return *this;
    }
    SabWriter& Tag(uint8_t t)
    {
        out.push_back(t);
        return *this;
    }
    SabWriter& End() { return Tag(0x11); }
    SabWriter& Raw32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
        return *this;
    }

    std::vector<uint8_t> out;
};

// A cylinder of radius 1 and height 2 on the xy plane: its side (bounded by
// its two circles, no seam), the top (normal +z) and the bottom (normal -z).
// Volume 2 pi.
const char kCylinderSAT[] =
    "700 0 1 0\n"
    "16 Autodesk AutoCAD 19 ASM 221.0.0.1200 NT 24 Wed Sep 24 12:29:03 2025\n"
    "1 9.9999999999999995e-07 1e-10\n"
    "body $-1 -1 $-1 $1 $-1 $-1 #\n"
    "lump $-1 -1 $-1 $-1 $2 $0 #\n"
    "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #\n"
    "face $-1 -1 $-1 $4 $5 $2 $-1 $6 forward single #\n"
    "face $-1 -1 $-1 $7 $8 $2 $-1 $9 forward single #\n"
    "loop $-1 -1 $-1 $10 $11 $3 #\n"
    "cone-surface $-1 -1 $-1 0 0 0 0 0 1 1 0 0 1 I I 0 1 1 forward I I I I #\n"
    "face $-1 -1 $-1 $-1 $12 $2 $-1 $13 forward single #\n"
    "loop $-1 -1 $-1 $-1 $14 $4 #\n"
    "plane-surface $-1 -1 $-1 0 0 2 0 0 1 1 0 0 forward_v I I I I #\n"
    "loop $-1 -1 $-1 $-1 $15 $3 #\n"
    "coedge $-1 -1 $-1 $11 $11 $16 $17 reversed $5 $-1 #\n"
    "loop $-1 -1 $-1 $-1 $16 $7 #\n"
    "plane-surface $-1 -1 $-1 0 0 0 0 0 -1 1 0 0 forward_v I I I I #\n"
    "coedge $-1 -1 $-1 $14 $14 $15 $18 forward $8 $-1 #\n"
    "coedge $-1 -1 $-1 $15 $15 $14 $18 reversed $10 $-1 #\n"
    "coedge $-1 -1 $-1 $16 $16 $11 $17 forward $12 $-1 #\n"
    "edge $-1 -1 $-1 $19 0 $19 6.2831853071795862 $11 $20 forward @7 unknown #\n"
    "edge $-1 -1 $-1 $21 0 $21 6.2831853071795862 $14 $22 forward @7 unknown #\n"
    "vertex $-1 -1 $-1 $17 $23 #\n"
    "ellipse-curve $-1 -1 $-1 0 0 0 0 0 -1 1 0 0 1 I I #\n"
    "vertex $-1 -1 $-1 $18 $24 #\n"
    "ellipse-curve $-1 -1 $-1 0 0 2 0 0 1 1 0 0 1 I I #\n"
    "point $-1 -1 $-1 1 0 0 #\n"
    "point $-1 -1 $-1 1 0 2 #\n"
    "End-of-ACIS-data\n";

// A tube of height 1 between radii 1 and 2: its hole lies on a cone record
// whose cosine is -1 (the normal towards the axis), and the top and bottom
// are rings with two boundaries. Volume 3 pi.
const char kTubeSAT[] =
    "700 0 1 0\n"
    "16 Autodesk AutoCAD 19 ASM 221.0.0.1200 NT 24 Wed Sep 24 12:29:03 2025\n"
    "1 9.9999999999999995e-07 1e-10\n"
    "body $-1 -1 $-1 $1 $-1 $-1 #\n"
    "lump $-1 -1 $-1 $-1 $2 $0 #\n"
    "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #\n"
    "face $-1 -1 $-1 $4 $7 $2 $-1 $11 forward single #\n"
    "face $-1 -1 $-1 $5 $9 $2 $-1 $12 forward single #\n"
    "face $-1 -1 $-1 $6 $13 $2 $-1 $15 forward single #\n"
    "face $-1 -1 $-1 $-1 $16 $2 $-1 $18 forward single #\n"
    "loop $-1 -1 $-1 $8 $19 $3 #\n"
    "loop $-1 -1 $-1 $-1 $20 $3 #\n"
    "loop $-1 -1 $-1 $10 $21 $4 #\n"
    "loop $-1 -1 $-1 $-1 $22 $4 #\n"
    "cone-surface $-1 -1 $-1 0 0 0 0 0 1 2 0 0 1 I I 0 1 2 forward I I I I #\n"
    "cone-surface $-1 -1 $-1 0 0 0 0 0 1 1 0 0 1 I I 0 -1 1 forward I I I I #\n"
    "loop $-1 -1 $-1 $14 $23 $5 #\n"
    "loop $-1 -1 $-1 $-1 $24 $5 #\n"
    "plane-surface $-1 -1 $-1 0 0 1 0 0 1 1 0 0 forward_v I I I I #\n"
    "loop $-1 -1 $-1 $17 $25 $6 #\n"
    "loop $-1 -1 $-1 $-1 $26 $6 #\n"
    "plane-surface $-1 -1 $-1 0 0 0 0 0 -1 1 0 0 forward_v I I I I #\n"
    "coedge $-1 -1 $-1 $19 $19 $23 $27 reversed $7 $-1 #\n"
    "coedge $-1 -1 $-1 $20 $20 $25 $28 forward $8 $-1 #\n"
    "coedge $-1 -1 $-1 $21 $21 $24 $29 forward $9 $-1 #\n"
    "coedge $-1 -1 $-1 $22 $22 $26 $30 reversed $10 $-1 #\n"
    "coedge $-1 -1 $-1 $23 $23 $19 $27 forward $13 $-1 #\n"
    "coedge $-1 -1 $-1 $24 $24 $21 $29 reversed $14 $-1 #\n"
    "coedge $-1 -1 $-1 $25 $25 $20 $28 reversed $16 $-1 #\n"
    "coedge $-1 -1 $-1 $26 $26 $22 $30 forward $17 $-1 #\n"
    "edge $-1 -1 $-1 $31 0 $31 6.2831853071795862 $23 $35 forward @7 unknown #\n"
    "edge $-1 -1 $-1 $32 0 $32 6.2831853071795862 $20 $36 forward @7 unknown #\n"
    "edge $-1 -1 $-1 $33 0 $33 6.2831853071795862 $21 $37 forward @7 unknown #\n"
    "edge $-1 -1 $-1 $34 0 $34 6.2831853071795862 $22 $38 forward @7 unknown #\n"
    "vertex $-1 -1 $-1 $27 $39 #\n"
    "vertex $-1 -1 $-1 $28 $40 #\n"
    "vertex $-1 -1 $-1 $29 $41 #\n"
    "vertex $-1 -1 $-1 $30 $42 #\n"
    "ellipse-curve $-1 -1 $-1 0 0 1 0 0 1 2 0 0 1 I I #\n"
    "ellipse-curve $-1 -1 $-1 0 0 0 0 0 1 2 0 0 1 I I #\n"
    "ellipse-curve $-1 -1 $-1 0 0 1 0 0 1 1 0 0 1 I I #\n"
    "ellipse-curve $-1 -1 $-1 0 0 0 0 0 1 1 0 0 1 I I #\n"
    "point $-1 -1 $-1 2 0 1 #\n"
    "point $-1 -1 $-1 2 0 0 #\n"
    "point $-1 -1 $-1 1 0 1 #\n"
    "point $-1 -1 $-1 1 0 0 #\n"
    "End-of-ACIS-data\n";

// A ball of radius 2 with a hollow of radius 1, in version 400 (no history
// identifiers): two shells of one face each, the inner sphere's radius
// negative (its normal towards the centre). Volume 28 pi / 3.
const char kHollowBallSAT[] =
    "400 8 1 0\n"
    "16 Autodesk AutoCAD 20 ASM 223.0.1.1930 OSX 24 Mon Dec  7 20:14:21 2020\n"
    "1 9.9999999999999995e-07 1e-10\n"
    "body $-1 $1 $-1 $-1 #\n"
    "lump $-1 $-1 $2 $0 #\n"
    "shell $-1 $3 $-1 $4 $-1 $1 #\n"
    "shell $-1 $-1 $-1 $5 $-1 $1 #\n"
    "face $-1 $-1 $-1 $2 $-1 $6 forward single #\n"
    "face $-1 $-1 $-1 $3 $-1 $7 forward single #\n"
    "sphere-surface $-1 0 0 0 2 1 0 0 0 0 1 forward_v I I I I #\n"
    "sphere-surface $-1 0 0 0 -1 1 0 0 0 0 1 forward_v I I I I #\n";

// A ring torus about z, radii 3 and 1: one face without boundaries.
// Volume 6 pi^2.
const char kTorusSAT[] =
    "700 0 1 0\n"
    "16 Autodesk AutoCAD 19 ASM 221.0.0.1200 NT 24 Wed Sep 24 12:29:03 2025\n"
    "1 9.9999999999999995e-07 1e-10\n"
    "body $-1 -1 $-1 $1 $-1 $-1 #\n"
    "lump $-1 -1 $-1 $-1 $2 $0 #\n"
    "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #\n"
    "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single #\n"
    "torus-surface $-1 -1 $-1 0 0 0 0 0 1 3 1 1 0 0 forward_v I I I I #\n"
    "End-of-ACIS-data\n";

// A unit square sheet on a bilinear B-spline surface, double-sided: its
// bottom edge on an intersection curve (a straight B-spline), the others on
// straights. Area 1.
const char kPatchSAT[] =
    "700 0 1 0\n"
    "16 Autodesk AutoCAD 19 ASM 221.0.0.1200 NT 24 Wed Sep 24 12:29:03 2025\n"
    "1 9.9999999999999995e-07 1e-10\n"
    "body $-1 -1 $-1 $1 $-1 $-1 #\n"
    "lump $-1 -1 $-1 $-1 $2 $0 #\n"
    "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #\n"
    "face $-1 -1 $-1 $-1 $4 $2 $-1 $5 forward double out #\n"
    "loop $-1 -1 $-1 $-1 $6 $3 #\n"
    "spline-surface $-1 -1 $-1 forward { exactsur nubs 1 1 open open none none 2 2 0 1 1 1 0 1 1 1 "
    "0 0 0 1 0 0 0 1 0 1 1 0 0 } I I I I #\n"
    "coedge $-1 -1 $-1 $7 $9 $-1 $10 forward $4 $-1 #\n"
    "coedge $-1 -1 $-1 $8 $6 $-1 $11 forward $4 $-1 #\n"
    "coedge $-1 -1 $-1 $9 $7 $-1 $12 forward $4 $-1 #\n"
    "coedge $-1 -1 $-1 $6 $8 $-1 $13 forward $4 $-1 #\n"
    "edge $-1 -1 $-1 $14 0 $15 1 $6 $18 forward @7 unknown #\n"
    "edge $-1 -1 $-1 $15 0 $16 1 $7 $19 forward @7 unknown #\n"
    "edge $-1 -1 $-1 $16 0 $17 1 $8 $20 forward @7 unknown #\n"
    "edge $-1 -1 $-1 $17 0 $14 1 $9 $21 forward @7 unknown #\n"
    "vertex $-1 -1 $-1 $10 $22 #\n"
    "vertex $-1 -1 $-1 $11 $23 #\n"
    "vertex $-1 -1 $-1 $12 $24 #\n"
    "vertex $-1 -1 $-1 $13 $25 #\n"
    "intcurve-curve $-1 -1 $-1 forward { exactcur nubs 1 open 2 0 1 1 1 0 0 0 1 0 0 0 } I I #\n"
    "straight-curve $-1 -1 $-1 1 0 0 0 1 0 I I #\n"
    "straight-curve $-1 -1 $-1 1 1 0 -1 0 0 I I #\n"
    "straight-curve $-1 -1 $-1 0 1 0 0 -1 0 I I #\n"
    "point $-1 -1 $-1 0 0 0 #\n"
    "point $-1 -1 $-1 1 0 0 #\n"
    "point $-1 -1 $-1 1 1 0 #\n"
    "point $-1 -1 $-1 0 1 0 #\n"
    "End-of-ACIS-data\n";

//! The text with its first `from` replaced by `to` (from must occur).
inline std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace acistest
