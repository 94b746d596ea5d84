#include "ModelData_BRepFromPolyProvider.hxx"

#include "ModelData_BRepBuilders.hxx"

namespace morva {

ModelData_Shape ModelData_BRepFromPolyProvider::Convert(const ModelData_PolyVertexSet& set)
{
    static const auto theBuild =
        ModelData_BRepBuilders::Entry<ModelData_BRepBuilders::ShellFromPolygons>(ModelData_BRepBuilders::kShellFromPolygons);
    ModelData_Shape shell;
    if (theBuild) {
        theBuild(set, shell);
    }
    return shell;
}

} // namespace morva
