// A dictionary: named references to objects, in byte-wise name order.
#pragma once

#include <map>

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Dictionary : public DWGSchema_Object
{
public:
    using Entries = std::map<DWGBase_String, const DWGSchema_Object*, std::less<DWGBase_String>,
                             Base_Allocator<std::pair<const DWGBase_String, const DWGSchema_Object*>>>;

    DWGSchema_Dictionary() = default;
    ~DWGSchema_Dictionary() override;

    //! Visits every non-null entry in name order.
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! A value is null when its handle names no parsed object.
    Entries entries;
};

} // namespace morva::internal
