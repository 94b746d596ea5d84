// The Create of a driver whose schema class has a static factory (the
// classes that the hatch reader also builds as boundary edges).
#pragma once

#include <utility>

#include "DWGRM_TypedDriver.hxx"

namespace morva::internal {

template <typename Schema, typename Base = DWGRM_ObjectDriver>
class DWGRM_FactoryDriver : public DWGRM_TypedDriver<Schema, Base>
{
public:
    Base_Handle<DWGSchema_Object>& Create(Base_Handle<DWGSchema_Object>& out) const override
    {
        Base_Handle<Schema> made;
        Schema::Create(made);
        out = std::move(made); // hands the one reference over
        return out;
    }
};

} // namespace morva::internal
