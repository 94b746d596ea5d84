#include "DWGSchema_ProxyEntity.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyEntity::~DWGSchema_ProxyEntity() = default;

void DWGSchema_ProxyEntity::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
    for (const auto& record : records) {
        if (record) {
            record->Accept(visitor);
        }
    }
}

} // namespace morva::internal
