#include "DWGModelG_DisplayOrderKey.hxx"

namespace morva::internal {

DWGModelG_DisplayOrderKey::DWGModelG_DisplayOrderKey(const DWGSchema_BaseEntity* entity,
                                                     const DWGModelG_InsertStack& stack)
    : myEntity(entity)
{
    myPath.reserve(stack.Size());
    for (const DWGModelG_InsertStack::Entry& insert : stack) {
        myPath.push_back(insert.get());
    }
}

std::size_t DWGModelG_DisplayOrderKeyHash::operator()(const DWGModelG_DisplayOrderKey& key) const noexcept
{
    auto hash = reinterpret_cast<std::uintptr_t>(key.Entity());
    for (const DWGSchema_Insert* insert : key.Path()) {
        hash ^= reinterpret_cast<std::uintptr_t>(insert);
    }
    return static_cast<std::size_t>(hash);
}

} // namespace morva::internal
