// An object that owns a list of child objects: block headers, 2D polylines,
// polygon meshes and polyface meshes.
#pragma once

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_EntityContainer : public DWGSchema_Object
{
public:
    DWGSchema_EntityContainer() = default;
    ~DWGSchema_EntityContainer() override;

    //! The children in read order; never null, never the container itself.
    DWGBase_Vector<const DWGSchema_Object*> children;

protected:
    //! Lets each child accept the visitor, in list order.
    void AcceptChildren(DWGBase_EntityVisitor& visitor) const;
};

} // namespace morva::internal
