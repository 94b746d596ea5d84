#include "RepresentationFilter.hxx"

#include <ModelAlgo_TransformationApplier.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>

#include "DWGModelG_StyleResolver.hxx"
#include "SubshapeAppearancesCollector.hxx"

namespace morva::internal {

RepresentationFilter::RepresentationFilter(ModelData_BRepRepresentation& target, const DWGSchema_Object& entity,
                                           ModelData_AppearanceRepository& repository,
                                           const DWGModelG_InsertStack& insertStack)
    : myTarget(target), myEntity(entity), myRepository(&repository), myInsertStack(insertStack)
{
}

RepresentationFilter::~RepresentationFilter() = default;

void RepresentationFilter::VisitPart(const ModelData_Part& part)
{
    const ModelData_BRepRepresentation source = part.BRepRepresentation();
    if (source.IsNull()) {
        return;
    }
    // Each body of the source stays a body of its own (a solid stays a
    // solid), placed.
    const ModelData_BodyList bodies = source.Get();
    std::vector<ModelData_Shape> placed;
    for (const ModelData_Shape& body : bodies.Bodies()) {
        const ModelData_Shape shape = ModelAlgo_TransformationApplier::Transform(body, myTransformation);
        if (!shape.IsNull()) {
            placed.push_back(myTarget.Add(shape));
        }
    }
    if (placed.empty()) {
        return;
    }

    SubshapeAppearancesCollector::Pairs pairs;
    SubshapeAppearancesCollector collector(source, pairs);
    source.Accept(collector);
    for (const auto& pair : pairs) {
        myTarget.SetAppearance(pair.first, pair.second);
    }

    const ModelData_Appearance appearance = DWGModelG_StyleResolver::SurfaceAppearance(myEntity, myInsertStack);
    if (!appearance.IsNull()) {
        const ModelData_Appearance stored = myRepository->Insert(appearance);
        for (const ModelData_Shape& shape : placed) {
            myTarget.SetAppearance(shape, stored);
        }
    }
}

bool RepresentationFilter::VisitEnterInstance(const ModelData_Instance& instance)
{
    mySaved.push_back(myTransformation);
    myTransformation.Multiply(instance.Transformation());
    return true;
}

bool RepresentationFilter::VisitEnterAssembly(const ModelData_Assembly&)
{
    return true;
}

void RepresentationFilter::VisitLeave(const ModelData_Instance&)
{
    if (!mySaved.empty()) {
        myTransformation = mySaved.back();
        mySaved.pop_back();
    }
}

void RepresentationFilter::VisitLeave(const ModelData_Assembly&) {}

} // namespace morva::internal
