// How many entity occurrences one walk over the drawing's blocks may place.
// A block inserted twice by a block inserted twice ... places its entities
// 2^depth times: a file of a few kilobytes can ask for more occurrences than
// any machine can draw. Every block entered takes its entities (and every
// insert its attributes) from this budget; once it is spent, further blocks
// and attributes are left out, and the first one left out is logged
// (level 3) with its handle.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morva::internal {

class DWGModelG_OccurrenceBudget
{
public:
    //! Occurrences allowed per object of the parsed model: real drawings
    //! place each entity a few times on average, a hundred at most.
    static constexpr uint64_t kPerObject = 1000;
    //! Occurrences allowed however few objects the model has.
    static constexpr uint64_t kMinimum = 100000;

    //! A budget for a model of objectCount parsed objects.
    explicit DWGModelG_OccurrenceBudget(std::size_t objectCount);

    //! Takes count occurrences for the object (a block about to place its
    //! entities, an insert its attributes): false, and nothing taken, when
    //! that would exceed the budget, and from then on for every object.
    bool Take(std::size_t count, uint64_t handle);

    uint64_t Limit() const noexcept { return myLimit; }
    uint64_t Used() const noexcept { return myUsed; }

private:
    uint64_t myLimit;
    uint64_t myUsed = 0;
    bool mySpent = false;
};

} // namespace morva::internal
