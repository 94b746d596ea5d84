#include "ModelData_BRepBuilders.hxx"

namespace morva {

namespace {
// An address inside MorvaCore, which tells where its libraries are.
const char theAnchor = 0;
} // namespace

Base_LazyLibrary& ModelData_BRepBuilders::Library()
{
    static Base_LazyLibrary theLibrary("libMorvaCoreBRep.so", &theAnchor);
    return theLibrary;
}

} // namespace morva
