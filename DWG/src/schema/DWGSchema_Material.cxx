#include "DWGSchema_Material.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Material::~DWGSchema_Material() = default;

void DWGSchema_Material::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
