// How many entity occurrences the walks over the drawing's blocks may place,
// and how much they may draw. A block inserted twice by a block inserted
// twice ... places its entities 2^depth times, and one large entity inserted
// many times draws itself as often: a file of a few kilobytes can ask for
// more than any machine can draw or hold. Every block entered takes its
// entities (and every insert its attributes) from this budget, every element
// drawn its own units (DWGModelG_ElementUnits), and so does the drawing's
// other work that repeats for what many objects share: a dimension reads the
// entities of its block, a viewport shows model space again. Once the
// budget is spent, nothing more is drawn, and the first object left out is
// logged (level 3) with its handle. An occurrence reached through d inserts
// costs 1 + d to place: what it takes to number, look up and draw it grows
// with its insert path, so the budget bounds the time and memory of the
// walks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morva::internal {

class DWGModelG_OccurrenceBudget
{
public:
    //! What the budget allows per object of the parsed model and per byte of
    //! its file, the smaller of the two, and at least kMinimum. A unit holds
    //! about 80 to 120 bytes of drawing and display order: the minimum keeps
    //! a small file's drawing within about 45 MB, and a unit per kFileBytes
    //! bytes keeps a larger one's within about 7 times its size, whatever
    //! its objects, which leaves the read its share of 64 MB plus 16 times
    //! the file's size. Real drawings (35 to 55 bytes per object, about two
    //! units per object placed and drawn) reach neither: the drawings of the
    //! corpus take at most a quarter of their budget.
    static constexpr uint64_t kPerObject = 4;
    static constexpr uint64_t kFileBytes = 16;
    static constexpr uint64_t kMinimum = 400000;

    //! A budget for a model of objectCount parsed objects read from a file
    //! of fileSize bytes (0 for a model that no file gave: the minimum).
    DWGModelG_OccurrenceBudget(std::size_t objectCount, uint64_t fileSize);

    //! Takes count occurrences, each reached through insertDepth inserts,
    //! for the object (a block about to place its entities, an insert its
    //! attributes, an entity the units of an element it draws, a dimension
    //! the entities of its block, a viewport what it shows of model space):
    //! false, and nothing taken, when
    //! that would exceed the budget, and from then on for every object.
    bool Take(std::size_t count, std::size_t insertDepth, uint64_t handle)
    {
        // Every element drawn takes its units here: those of model space
        // itself are taken without a division or a call.
        if (insertDepth == 0 && !mySpent && count <= myLimit - myUsed) {
            myUsed += count;
            return true;
        }
        return TakeAtDepth(count, insertDepth, handle);
    }

    //! Whether a Take has failed: nothing more is taken.
    bool IsSpent() const noexcept { return mySpent; }
    uint64_t Limit() const noexcept { return myLimit; }
    uint64_t Used() const noexcept { return myUsed; }

private:
    //! Take at any insert depth, and the refusal that spends the budget.
    bool TakeAtDepth(std::size_t count, std::size_t insertDepth, uint64_t handle);

    uint64_t myLimit;
    uint64_t myUsed = 0;
    bool mySpent = false;
};

} // namespace morva::internal
