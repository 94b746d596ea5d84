// The arrowhead kinds of dimensions and leaders.
#pragma once

namespace morva {

enum ModelData_DrawingArrowType : int
{
    ModelData_DAT_None = 0,
    ModelData_DAT_ClosedFilled = 1,
    ModelData_DAT_ClosedBlank = 2,
    ModelData_DAT_Closed = 3,
    ModelData_DAT_Dot = 4,
    ModelData_DAT_ArchitecturalTick = 5,
    ModelData_DAT_Oblique = 6,
    ModelData_DAT_Open = 7,
    ModelData_DAT_OriginIndicator = 8,
    ModelData_DAT_OriginIndicator2 = 9,
    ModelData_DAT_RightAngle = 10,
    ModelData_DAT_Open30 = 11,
    ModelData_DAT_DotSmall = 12,
    ModelData_DAT_DotBlank = 13,
    ModelData_DAT_DotSmallBlank = 14,
    ModelData_DAT_Box = 15,
    ModelData_DAT_BoxFilled = 16,
    ModelData_DAT_DatumTriangle = 17,
    ModelData_DAT_DatumTriangleFilled = 18,
    ModelData_DAT_Integral = 19
};

} // namespace morva
