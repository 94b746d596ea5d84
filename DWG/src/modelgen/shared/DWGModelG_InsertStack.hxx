// The inserts through which the entity being converted is reached,
// outermost first and innermost last. Walks that enter inserts push and pop
// it; the style resolution reads it (and takes inserts off and puts them back
// while it resolves, leaving it as it found it).
#pragma once

#include <cstddef>

#include <Base_HandledObject.hxx>
#include <Base_Memory.hxx>

#include "DWGBase_Types.hxx"
#include "DWGSchema_Insert.hxx"

namespace morva::internal {

class DWGModelG_InsertStack
{
public:
    using Entry = Base_Handle<const DWGSchema_Insert>;
    // Held in a vector: the stack grows and shrinks at its top only.
    using Container = DWGBase_Vector<Entry>;

    DWGModelG_InsertStack() = default;

    //! Pushes an insert on top; a null insert is pushed as a null entry.
    void Push(const DWGSchema_Insert* insert) { myInserts.emplace_back(insert); }
    void Push(const Entry& insert) { myInserts.push_back(insert); }
    //! Removes the innermost insert; nothing on an empty stack.
    void Pop()
    {
        if (!myInserts.empty()) {
            myInserts.pop_back();
        }
    }
    //! The innermost insert; null on an empty stack.
    const DWGSchema_Insert* Top() const noexcept { return myInserts.empty() ? nullptr : myInserts.back().get(); }
    const Entry& TopEntry() const { return myInserts.back(); }

    std::size_t Size() const noexcept { return myInserts.size(); }
    bool IsEmpty() const noexcept { return myInserts.empty(); }

    //! From the outermost to the innermost.
    Container::const_iterator begin() const noexcept { return myInserts.begin(); }
    Container::const_iterator end() const noexcept { return myInserts.end(); }
    //! From the innermost to the outermost.
    Container::const_reverse_iterator rbegin() const noexcept { return myInserts.rbegin(); }
    Container::const_reverse_iterator rend() const noexcept { return myInserts.rend(); }

private:
    Container myInserts;
};

//! Takes the innermost insert off the stack for a by-block resolution and
//! puts it back on every exit. Only for a stack whose top is an insert
//! (`CanGoByBlock`).
class DWGModelG_ByBlockScope
{
public:
    explicit DWGModelG_ByBlockScope(DWGModelG_InsertStack& stack) : myStack(stack), myInsert(stack.TopEntry())
    {
        myStack.Pop();
    }
    ~DWGModelG_ByBlockScope() { myStack.Push(myInsert); }
    DWGModelG_ByBlockScope(const DWGModelG_ByBlockScope&) = delete;
    DWGModelG_ByBlockScope& operator=(const DWGModelG_ByBlockScope&) = delete;

    const DWGSchema_Insert& Insert() const noexcept { return *myInsert; }

    //! The by-block step is possible: an insert to take off the stack.
    static bool CanGoByBlock(const DWGModelG_InsertStack& stack) noexcept
    {
        return !stack.IsEmpty() && stack.Top() != nullptr;
    }

private:
    DWGModelG_InsertStack& myStack;
    DWGModelG_InsertStack::Entry myInsert;
};

} // namespace morva::internal
