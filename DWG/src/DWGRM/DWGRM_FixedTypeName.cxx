#include "DWGRM_FixedTypeName.hxx"

#include <algorithm>
#include <iterator>

namespace morva::internal {

namespace {

struct FixedType
{
    uint16_t type;
    std::string_view name;
};

//! In ascending order of their numbers.
constexpr FixedType kFixedTypes[] = {
    {1, "TEXT"},
    {2, "ATTRIB"},
    {3, "ATTDEF"},
    {4, "BLOCK"},
    {5, "ENDBLK"},
    {6, "SEQEND"},
    {7, "INSERT"},
    {8, "MINSERT"},
    {10, "VERTEX (2D)"},
    {11, "VERTEX (3D)"},
    {12, "VERTEX (MESH)"},
    {13, "VERTEX (PFACE)"},
    {14, "VERTEX (PFACE FACE)"},
    {15, "POLYLINE (2D)"},
    {16, "POLYLINE (3D)"},
    {17, "ARC"},
    {18, "CIRCLE"},
    {19, "LINE"},
    {20, "DIMENSION (ORDINATE)"},
    {21, "DIMENSION (LINEAR)"},
    {22, "DIMENSION (ALIGNED)"},
    {23, "DIMENSION (ANGULAR 3-POINT)"},
    {24, "DIMENSION (ANGULAR 2-LINE)"},
    {25, "DIMENSION (RADIUS)"},
    {26, "DIMENSION (DIAMETER)"},
    {27, "POINT"},
    {28, "3DFACE"},
    {29, "POLYLINE (PFACE)"},
    {30, "POLYLINE (MESH)"},
    {31, "SOLID"},
    {32, "TRACE"},
    {33, "SHAPE"},
    {34, "VIEWPORT"},
    {35, "ELLIPSE"},
    {36, "SPLINE"},
    {37, "REGION"},
    {38, "3DSOLID"},
    {39, "BODY"},
    {40, "RAY"},
    {41, "XLINE"},
    {42, "DICTIONARY"},
    {43, "OLEFRAME"},
    {44, "MTEXT"},
    {45, "LEADER"},
    {46, "TOLERANCE"},
    {47, "MLINE"},
    {48, "TABLE (BLOCK_RECORD)"},
    {49, "BLOCK_RECORD"},
    {50, "TABLE (LAYER)"},
    {51, "LAYER"},
    {52, "TABLE (STYLE)"},
    {53, "STYLE"},
    {56, "TABLE (LTYPE)"},
    {57, "LTYPE"},
    {60, "TABLE (VIEW)"},
    {61, "VIEW"},
    {62, "TABLE (UCS)"},
    {63, "UCS"},
    {64, "TABLE (VPORT)"},
    {65, "VPORT"},
    {66, "TABLE (APPID)"},
    {67, "APPID"},
    {68, "TABLE (DIMSTYLE)"},
    {69, "DIMSTYLE"},
    {70, "TABLE (VX)"},
    {71, "VX"},
    {72, "GROUP"},
    {73, "MLINESTYLE"},
    {74, "OLE2FRAME"},
    {75, "DUMMY"},
    {76, "LONG_TRANSACTION"},
    {77, "LWPOLYLINE"},
    {78, "HATCH"},
    {79, "XRECORD"},
    {80, "ACDBPLACEHOLDER"},
    {81, "VBA_PROJECT"},
    {82, "LAYOUT"},
    {498, "ACAD_PROXY_ENTITY"},
    {499, "ACAD_PROXY_OBJECT"},
};

} // namespace

std::string_view DWGRM_FixedTypeName(uint16_t type) noexcept
{
    const auto* const end = std::end(kFixedTypes);
    const auto* found = std::lower_bound(std::begin(kFixedTypes), end, type,
                                         [](const FixedType& entry, uint16_t t) { return entry.type < t; });
    return found != end && found->type == type ? found->name : std::string_view();
}

} // namespace morva::internal
