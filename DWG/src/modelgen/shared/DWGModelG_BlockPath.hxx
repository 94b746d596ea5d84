// The block headers that a walk has entered and not yet left: a walk that
// descends through inserts and block references does not enter a block
// already on its path, so a block that inserts itself ends the descent
// instead of looping.
#pragma once

#include <algorithm>

#include "DWGBase_Types.hxx"

namespace morva::internal {

class DWGSchema_BlockHeader;

class DWGModelG_BlockPath
{
public:
    bool Contains(const DWGSchema_BlockHeader* block) const
    {
        return block && std::find(myBlocks.begin(), myBlocks.end(), block) != myBlocks.end();
    }
    void Push(const DWGSchema_BlockHeader* block) { myBlocks.push_back(block); }
    //! Nothing on an empty path.
    void Pop()
    {
        if (!myBlocks.empty()) {
            myBlocks.pop_back();
        }
    }

private:
    DWGBase_Vector<const DWGSchema_BlockHeader*> myBlocks;
};

} // namespace morva::internal
