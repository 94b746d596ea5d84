/*
 * Forwards a visitor to the children; the block header calls this between its enter and leave
 * calls.
 */
#include "DWGSchema_EntityContainer.hxx"

namespace morva::internal {

DWGSchema_EntityContainer::~DWGSchema_EntityContainer() = default;

void DWGSchema_EntityContainer::AcceptChildren(DWGBase_EntityVisitor& visitor) const
{
    for (const DWGSchema_Object* child : children) {
        // A null entry is passed over and the walk goes on.
        if (child) {
            child->Accept(visitor);
        }
    }
}

} // namespace morva::internal
