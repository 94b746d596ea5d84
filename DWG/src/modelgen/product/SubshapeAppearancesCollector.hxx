// Gathers the appearances set on the sub-shapes of a B-rep representation.
#pragma once

#include <utility>
#include <vector>

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Shape.hxx>

namespace morva::internal {

class SubshapeAppearancesCollector : public ModelData_BRepRepresentation::SubshapeVisitor
{
public:
    using Pairs = std::vector<std::pair<ModelData_Shape, ModelData_Appearance>>;

    SubshapeAppearancesCollector(const ModelData_BRepRepresentation& source, Pairs& output)
        : mySource(source), myOutput(&output)
    {
    }
    ~SubshapeAppearancesCollector() override;

    //! Appends the shape with its appearance when it has one.
    void Visit(const ModelData_Shape& shape) override;

private:
    ModelData_BRepRepresentation mySource;
    Pairs* myOutput;
};

} // namespace morva::internal
