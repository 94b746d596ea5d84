#include "DWGSchema_Dictionary.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Dictionary::~DWGSchema_Dictionary() = default;

void DWGSchema_Dictionary::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor.VisitContainer(*this, [&] {
        for (const auto& entry : entries) {
            if (entry.second) {
                entry.second->Accept(visitor);
            }
        }
    });
}

} // namespace morva::internal
