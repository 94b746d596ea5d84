// What a representation provider keeps of its part: the entities to convert,
// the inserts they are reached through, and counted handles that keep alive
// the objects a later build reads.
#pragma once

#include <Base_HandledObject.hxx>

#include "DWGBase_Types.hxx"
#include "DWGModelG_InsertStack.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGModelG_LazyPartData
{
public:
    using ObjectHandle = Base_Handle<const DWGSchema_Object>;

    DWGModelG_LazyPartData() = default;

    double lengthScale = 1.0;
    DWGModelG_InsertStack insertStack;
    //! Built in this order.
    DWGBase_Vector<ObjectHandle> entities;
    //! The children of the container entities, held only to keep them alive.
    DWGBase_Vector<ObjectHandle> children;
    //! Layers and materials the entities and inserts refer to, held only to
    //! keep them alive.
    DWGBase_Vector<ObjectHandle> referencedObjects;
};

} // namespace morva::internal
