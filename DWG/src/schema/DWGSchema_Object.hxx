// The base of every parsed DWG object, with the header that all types share.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGSchema_BaseEntity.hxx"
#include "DWGSchema_Color.hxx"

namespace morva::internal {

class DWGSchema_Layer;
class DWGSchema_LType;
class DWGSchema_Material;

class DWGSchema_Object : public DWGSchema_BaseEntity
{
public:
    //! Line-type and material modes: the stored two-bit flags plus one.
    enum Mode : uint32_t { NotRead = 0, ByLayer = 1, ByBlock = 2, Continuous = 3, Explicit = 4 };
    //! Where an entity says it belongs (its entity mode).
    enum Ownership : uint8_t { OwnedByHandle = 0, InPaperSpace = 1, InModelSpace = 2, NotAnEntity = 3 };

    DWGSchema_Object() = default;
    ~DWGSchema_Object() override;

    // The members are ordered so that they pack without holes: a drawing
    // holds one object per entity, and every byte here is a byte of each.

    //! Entry name of a table record or layout; empty for entities.
    DWGBase_String name;
    DWGSchema_EntityColor color;
    uint32_t lineTypeMode = NotRead;
    DWGSchema_LineWeight lineWeight;
    const DWGSchema_Material* material = nullptr;
    const DWGSchema_Layer* layer = nullptr;
    const DWGSchema_LType* lineType = nullptr;
    uint32_t materialMode = NotRead;
    bool visible = true;

    //! An entity's own ownership data: its entity mode, and the owner's handle
    //! when the mode names one. Telling which container an R2000 entity
    //! belongs to needs both.
    uint8_t entityMode = NotAnEntity;
    uint64_t ownerHandle = 0;
};

} // namespace morva::internal
