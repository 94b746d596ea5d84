// The Create of a proxy-graphics record driver whose records are of one
// schema class.
#pragma once

#include "DWGRM_ProxyGraphicEntityDriver.hxx"

namespace morva::internal {

template <typename Schema>
class DWGRM_ProxyGraphicTypedDriver : public DWGRM_ProxyGraphicEntityDriver
{
public:
    Base_Handle<DWGSchema_ProxyGraphicEntity>& Create(Base_Handle<DWGSchema_ProxyGraphicEntity>& out) const override
    {
        out = Base_MakeHandled<Schema>();
        return out;
    }

protected:
    //! The command parser hands Read only records that this driver created.
    static Schema& As(DWGSchema_ProxyGraphicEntity& record) noexcept { return static_cast<Schema&>(record); }
};

} // namespace morva::internal
