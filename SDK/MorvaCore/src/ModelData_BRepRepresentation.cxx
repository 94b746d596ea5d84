#include "ModelData_BRepRepresentation.hxx"

#include "ModelData_BRepBuilders.hxx"
#include "ModelData_BRepRepresentationImpl.hxx"

namespace morva {

ModelData_BRepRepresentation::Provider::~Provider() = default;
ModelData_BRepRepresentation::SubshapeVisitor::~SubshapeVisitor() = default;

ModelData_BRepRepresentationImpl::Provider::~Provider() = default;

void ModelData_BRepRepresentationImpl::Provider::Feed(ModelData_BRepRepresentation& representation,
                                                      Base_ProgressStatus& status)
{
    Build(representation, status);
}

ModelData_BRepRepresentationImpl::ModelData_BRepRepresentationImpl() = default;
ModelData_BRepRepresentationImpl::~ModelData_BRepRepresentationImpl() = default;

ModelData_BRepRepresentation::ModelData_BRepRepresentation()
    : ModelData_BaseObject(std::make_shared<ModelData_BRepRepresentationImpl>())
{
}

ModelData_BRepRepresentation::ModelData_BRepRepresentation(std::shared_ptr<ModelData_BRepRepresentationImpl> impl)
    : ModelData_BaseObject(std::move(impl))
{
}

ModelData_BRepRepresentationImpl* ModelData_BRepRepresentation::RepresentationImpl() const noexcept
{
    return ImplAs<ModelData_BRepRepresentationImpl>();
}

void ModelData_BRepRepresentation::AddProvider(const std::shared_ptr<Provider>& provider)
{
    auto* impl = RepresentationImpl();
    if (!impl || !provider) {
        return;
    }
    impl->myProviders.Add(provider);
}

bool ModelData_BRepRepresentation::HasPendingProviders() const
{
    auto* impl = RepresentationImpl();
    return impl && impl->myProviders.HasPending();
}

void ModelData_BRepRepresentation::Load(Base_ProgressStatus& status)
{
    auto* impl = RepresentationImpl();
    if (!impl) {
        return;
    }
    impl->myProviders.Run(*this, status);
}

ModelData_Shape ModelData_BRepRepresentation::Add(const ModelData_Shape& shape)
{
    auto* impl = RepresentationImpl();
    if (impl && !shape.IsNull()) {
        std::lock_guard<std::recursive_mutex> lock(impl->myProviders.Mutex());
        impl->myBodies.push_back(shape);
    }
    return shape;
}

void ModelData_BRepRepresentation::SetAppearance(const ModelData_Shape& shape, const ModelData_Appearance& appearance)
{
    auto* impl = RepresentationImpl();
    if (!impl || shape.IsNull()) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(impl->myProviders.Mutex());
    if (appearance.IsNull()) {
        impl->myAppearances.UnBind(shape.Data());
    } else if (ModelData_Appearance* stored = impl->myAppearances.ChangeSeek(shape.Data())) {
        *stored = appearance;
    } else {
        impl->myAppearances.Bind(shape.Data(), appearance);
    }
}

ModelData_Appearance ModelData_BRepRepresentation::Appearance(const ModelData_Shape& shape) const
{
    auto* impl = RepresentationImpl();
    if (!impl || shape.IsNull()) {
        return ModelData_Appearance();
    }
    impl->myProviders.RunPending(*this);
    std::lock_guard<std::recursive_mutex> lock(impl->myProviders.Mutex());
    const ModelData_Appearance* stored = impl->myAppearances.Seek(shape.Data());
    return stored ? *stored : ModelData_Appearance();
}

void ModelData_BRepRepresentation::Accept(SubshapeVisitor& visitor) const
{
    const ModelData_BodyList bodies = Get();
    const auto explore =
        ModelData_BRepBuilders::Entry<ModelData_BRepBuilders::Subshapes>(ModelData_BRepBuilders::kSubshapes);
    if (!explore) {
        return;
    }
    std::vector<ModelData_Shape> subshapes;
    for (const ModelData_Shape& body : bodies.Bodies()) {
        subshapes.clear();
        explore(body, subshapes);
        for (const ModelData_Shape& subshape : subshapes) {
            visitor.Visit(subshape);
        }
    }
}

ModelData_BodyList ModelData_BRepRepresentation::Get() const
{
    auto* impl = RepresentationImpl();
    if (!impl) {
        return ModelData_BodyList();
    }
    impl->myProviders.RunPending(*this);
    std::lock_guard<std::recursive_mutex> lock(impl->myProviders.Mutex());
    return ModelData_BodyList(impl->myBodies);
}

ModelData_BRepRepresentation::~ModelData_BRepRepresentation() = default;

} // namespace morva
