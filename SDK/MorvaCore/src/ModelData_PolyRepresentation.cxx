/*
 * Stores polygonal shapes that may be added directly or delivered later by providers. AddProvider
 * queues a source, and Load runs the queue with a progress status. Get runs what is still pending
 * before it answers, so callers receive shapes without having to call Load first. The shape list
 * is guarded by the mutex of the provider queue.
 */
#include "ModelData_PolyRepresentation.hxx"

#include "ModelData_PolyRepresentationImpl.hxx"

namespace morva {

ModelData_PolyRepresentation::Provider::~Provider() = default;
ModelData_PolyRepresentationImpl::Provider::~Provider() = default;

// Bridges the internal provider interface to Build, which puts its shapes into the representation
// passed in.
void ModelData_PolyRepresentationImpl::Provider::Feed(ModelData_PolyRepresentation& representation,
                                                      Base_ProgressStatus& status)
{
    Build(representation, status);
}

ModelData_PolyRepresentationImpl::ModelData_PolyRepresentationImpl() = default;
ModelData_PolyRepresentationImpl::~ModelData_PolyRepresentationImpl() = default;

ModelData_PolyRepresentation::ModelData_PolyRepresentation()
    : ModelData_BaseObject(std::make_shared<ModelData_PolyRepresentationImpl>())
{
}

ModelData_PolyRepresentation::ModelData_PolyRepresentation(std::shared_ptr<ModelData_PolyRepresentationImpl> impl)
    : ModelData_BaseObject(std::move(impl))
{
}

ModelData_PolyRepresentationImpl* ModelData_PolyRepresentation::RepresentationImpl() const noexcept
{
    return ImplAs<ModelData_PolyRepresentationImpl>();
}

void ModelData_PolyRepresentation::AddProvider(const std::shared_ptr<Provider>& provider)
{
    auto* impl = RepresentationImpl();
    if (!impl || !provider) {
        return;
    }
    impl->myProviders.Add(provider);
}

bool ModelData_PolyRepresentation::HasPendingProviders() const
{
    auto* impl = RepresentationImpl();
    return impl && impl->myProviders.HasPending();
}

void ModelData_PolyRepresentation::Load(Base_ProgressStatus& status)
{
    auto* impl = RepresentationImpl();
    if (!impl) {
        return;
    }
    impl->myProviders.Run(*this, status);
}

void ModelData_PolyRepresentation::Add(const ModelData_PolyShape& shape)
{
    auto* impl = RepresentationImpl();
    if (impl && !shape.IsNull()) {
        // The mutex is recursive, so a thread that already holds it can still add shapes.
        std::lock_guard<std::recursive_mutex> lock(impl->myProviders.Mutex());
        impl->myShapes.push_back(shape);
    }
}

std::vector<ModelData_PolyShape> ModelData_PolyRepresentation::Get() const
{
    auto* impl = RepresentationImpl();
    if (!impl) {
        return {};
    }
    // Must come before the copy below, or shapes from pending providers would be missing from the
    // result.
    impl->myProviders.RunPending(*this);
    std::lock_guard<std::recursive_mutex> lock(impl->myProviders.Mutex());
    // The copy is made under the lock, so the caller can iterate while other threads add shapes.
    return impl->myShapes;
}

ModelData_PolyRepresentation::~ModelData_PolyRepresentation() = default;

} // namespace morva
