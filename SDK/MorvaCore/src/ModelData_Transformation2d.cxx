#include "ModelData_Transformation2d.hxx"

namespace morva {

void ModelData_Transformation2d::SetRotationPart(double r00, double r01, double r10, double r11)
{
    const gp_XY translation = myTrsf.TranslationPart();
    gp_Trsf2d result;
    // SetValues takes an orthogonal matrix, mirrors included (it keeps a
    // negative scale for them).
    result.SetValues(r00, r01, translation.X(), r10, r11, translation.Y());
    myTrsf = result;
}

} // namespace morva
