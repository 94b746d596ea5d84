#include "DWGSchema_Line.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Line::~DWGSchema_Line() = default;

Base_Handle<DWGSchema_Line>& DWGSchema_Line::Create(Base_Handle<DWGSchema_Line>& out)
{
    out = Base_MakeHandled<DWGSchema_Line>();
    return out;
}

void DWGSchema_Line::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
