// Collects the 3D entities of one block for one part, and afterwards gives
// the part its representation, whose provider converts them when the SDK
// first asks for the content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>

#include <ModelData_Part.hxx>
#include <ModelData_SingleElementTarget.hxx>
#include <Standard_Handle.hxx>

#include "DWGBase_Types.hxx"
#include "DWGModelG_InsertStack.hxx"
#include "DWGModelG_LazyPartData.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGModelG_LazyPartBuilder
{
public:
    using ObjectHandle = DWGModelG_LazyPartData::ObjectHandle;

    //! Hashes an object by its address.
    struct AddressHash
    {
        std::size_t operator()(const ObjectHandle& object) const noexcept
        {
            const auto address = reinterpret_cast<std::uintptr_t>(object.get());
            return static_cast<std::size_t>(address + (address >> 3));
        }
    };
    using ObjectSet = std::unordered_set<ObjectHandle, AddressHash, std::equal_to<ObjectHandle>,
                                         Base_Allocator<ObjectHandle>>;

    //! A new unnamed part; the stack is copied, and the layers of its inserts
    //! (with the inserts' materials and the materials of those layers) are
    //! held.
    explicit DWGModelG_LazyPartBuilder(const DWGModelG_InsertStack& insertStack);

    //! Collects an entity, with its material, its layer and that layer's
    //! material.
    void AddEntity(const ObjectHandle& entity);

    //! Gives the part a B-rep (or polygonal) representation with a provider
    //! over the collected entities.
    void AddBRepRepresentation(double lengthScale, const DWGModelG_InsertStack& insertStack);
    void AddPolyRepresentation(double lengthScale, const DWGModelG_InsertStack& insertStack);

    const Handle(ModelData_SingleElementTarget)& PartTarget() const noexcept { return myPartTarget; }
    ModelData_Part Part() const;
    const DWGBase_Vector<ObjectHandle>& Entities() const noexcept { return myEntities; }
    const ObjectSet& ReferencedObjects() const noexcept { return myReferencedObjects; }
    const DWGModelG_InsertStack& InsertStack() const noexcept { return myInsertStack; }

    //! What a provider keeps: the entities, the children of the container
    //! entities, the referenced objects and the given insert stack.
    void FillData(DWGModelG_LazyPartData& data, double lengthScale, const DWGModelG_InsertStack& insertStack) const;

private:
    void Reference(const DWGSchema_Object* object);

    Handle(ModelData_SingleElementTarget) myPartTarget;
    DWGBase_Vector<ObjectHandle> myEntities;
    ObjectSet myReferencedObjects;
    DWGModelG_InsertStack myInsertStack;
};

} // namespace morva::internal
