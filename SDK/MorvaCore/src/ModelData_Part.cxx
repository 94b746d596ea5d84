/*
 * Implements the scene graph leaf that carries geometry, with one slot for a boundary
 * representation and one for a polygonal one. The slots sit in a shared object, so parts obtained
 * through Cast refer to the same geometry.
 */
#include "ModelData_Part.hxx"
#include "ModelData_PartImpl.hxx"

namespace morva {

ModelData_PartImpl::~ModelData_PartImpl() = default;

ModelData_Part::ModelData_Part(const Base_UTF16String& name)
    : ModelData_SceneGraphElement(std::make_shared<ModelData_PartImpl>())
{
    SetName(name);
}

ModelData_Part ModelData_Part::Cast(const ModelData_SceneGraphElement& element)
{
    ModelData_Part result;
    // The type test must come before attaching, as PartImpl relies on the object being a
    // ModelData_PartImpl.
    if (element.IsPart()) {
        result.SetImpl(element.SharedImpl());
    }
    return result;
}

void ModelData_Part::AddRepresentation(const ModelData_BRepRepresentation& representation)
{
    if (auto* impl = PartImpl()) {
        // Replaces an earlier representation of this type; the polygonal slot is untouched.
        impl->brep = representation;
    }
}

void ModelData_Part::AddRepresentation(const ModelData_PolyRepresentation& representation)
{
    if (auto* impl = PartImpl()) {
        impl->poly = representation;
    }
}

ModelData_BRepRepresentation ModelData_Part::BRepRepresentation() const
{
    const auto* impl = PartImpl();
    // Without an object the result is a null representation.
    return impl ? impl->brep : ModelData_BRepRepresentation(nullptr);
}

ModelData_PolyRepresentation ModelData_Part::PolyRepresentation() const
{
    const auto* impl = PartImpl();
    return impl ? impl->poly : ModelData_PolyRepresentation(nullptr);
}

ModelData_PartImpl* ModelData_Part::PartImpl() const noexcept
{
    return ImplAs<ModelData_PartImpl>();
}

ModelData_Part::~ModelData_Part() = default;

} // namespace morva
