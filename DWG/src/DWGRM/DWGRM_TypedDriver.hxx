// The Create of a driver whose objects are of one schema class.
#pragma once

#include "DWGRM_ObjectDriver.hxx"

namespace morva::internal {

template <typename Schema, typename Base = DWGRM_ObjectDriver>
class DWGRM_TypedDriver : public Base
{
public:
    Base_Handle<DWGSchema_Object>& Create(Base_Handle<DWGSchema_Object>& out) const override
    {
        out = Base_MakeHandled<Schema>();
        return out;
    }

protected:
    //! The object loop hands Read only objects that this driver created.
    static Schema& As(DWGSchema_Object& object) noexcept { return static_cast<Schema&>(object); }
};

} // namespace morva::internal
