#include "Base_HandledObject.hxx"

namespace morva {

Base_HandledObject::~Base_HandledObject() = default;

void Base_HandledObject::Delete()
{
    // The most derived object starts at the allocation.
    void* block = dynamic_cast<void*>(this);
    this->~Base_HandledObject();
    morva_free(block);
}

} // namespace morva
