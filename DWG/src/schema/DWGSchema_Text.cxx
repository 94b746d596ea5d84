/*
 * Dispatches a text to a visitor; a derived class without its own override arrives as text.
 */
#include "DWGSchema_Text.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Text::~DWGSchema_Text() = default;

void DWGSchema_Text::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
