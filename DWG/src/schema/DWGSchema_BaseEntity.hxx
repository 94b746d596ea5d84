// The counted base of every parsed object and proxy-graphics record.
#pragma once

#include <cstdint>

#include <Base_HandledObject.hxx>

namespace morva::internal {

class DWGBase_EntityVisitor;

class DWGSchema_BaseEntity : public Base_HandledObject
{
public:
    DWGSchema_BaseEntity() = default;
    ~DWGSchema_BaseEntity() override;

    //! Double dispatch into the visitor operation of the object's class.
    virtual void Accept(DWGBase_EntityVisitor& visitor) const = 0;

    //! The object's own DWG handle; 0 for proxy-graphics records.
    uint64_t handle = 0;
};

} // namespace morva::internal
