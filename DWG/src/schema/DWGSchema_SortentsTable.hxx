// The draw order of the entities of one block: for each listed entity a sort
// handle that replaces the entity's own handle as its draw-order key.
#pragma once

#include <cstdint>

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_SortentsTable : public DWGSchema_Object
{
public:
    struct Entry
    {
        const DWGSchema_Object* entity = nullptr;
        uint64_t sortHandle = 0;
    };

    DWGSchema_SortentsTable() = default;
    ~DWGSchema_SortentsTable() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The object of the table's block handle, whatever its class (a block
    //! header in a well-formed file); null when the handle names no object.
    const DWGSchema_Object* block = nullptr;
    //! In stored order; only entities that are in the object map.
    DWGBase_Vector<Entry> entries;
};

} // namespace morva::internal
