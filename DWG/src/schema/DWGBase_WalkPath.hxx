// The objects that one walk has entered and not yet left, outermost first.
// Objects name each other by handle, so a file can make any graph: a block
// reference whose associated object is itself, a dictionary that lists
// itself, meshes that list each other, chains deeper than any stack. Every
// container's Accept enters its object here before it visits anything
// (DWGBase_EntityVisitor::VisitContainer), so no walk enters an object that
// is already on its own path, and no walk goes deeper than kMaxDepth.
#pragma once

#include <cstddef>

#include "DWGBase_Types.hxx"

namespace morva::internal {

class DWGSchema_BaseEntity;

class DWGBase_WalkPath
{
public:
    //! The most objects one walk enters below one another: a layout, its
    //! block and 127 levels of inserts into blocks below it. Real drawings
    //! nest a few levels; what lies deeper is left out of the walk.
    static constexpr std::size_t kMaxDepth = 256;

    DWGBase_WalkPath();

    //! Whether the object has been entered and not yet left.
    bool Contains(const DWGSchema_BaseEntity* object) const noexcept;
    //! The number of objects entered and not yet left.
    std::size_t Depth() const noexcept { return myObjects.size(); }

    //! Enters the object unless it is already on the path or the path is
    //! kMaxDepth deep; the first object a walk leaves out for its depth is
    //! logged (level 3) with its handle.
    bool Enter(const DWGSchema_BaseEntity& object);
    //! Leaves the object entered last.
    void Leave() noexcept;

private:
    DWGBase_Vector<const DWGSchema_BaseEntity*> myObjects;
    bool myDepthLogged = false;
};

} // namespace morva::internal
