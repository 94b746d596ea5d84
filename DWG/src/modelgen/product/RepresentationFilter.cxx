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
    const ModelData_Shape shape = ModelAlgo_TransformationApplier::Transform(source.Get(), myTransformation);
    if (shape.IsNull()) {
        return;
    }
    myTarget.Add(shape);

    SubshapeAppearancesCollector::Pairs pairs;
    SubshapeAppearancesCollector collector(source, pairs);
    source.Accept(collector);
    for (const auto& pair : pairs) {
        myTarget.SetAppearance(pair.first, pair.second);
    }

    const ModelData_Appearance appearance = DWGModelG_StyleResolver::SurfaceAppearance(myEntity, myInsertStack);
    if (!appearance.IsNull()) {
        myTarget.SetAppearance(shape, myRepository->Insert(appearance));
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
