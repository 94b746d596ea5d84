// An entity of a custom class that no driver reads, kept as the graphics
// image the file stores with it: its class name and the commands of the
// image as records, in stream order.
#pragma once

#include <cstdint>
#include <optional>

#include <Base_HandledObject.hxx>

#include "DWGBase_Types.hxx"
#include "DWGSchema_Object.hxx"
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

class DWGSchema_ProxyEntity : public DWGSchema_Object
{
public:
    DWGSchema_ProxyEntity() = default;
    ~DWGSchema_ProxyEntity() override;

    //! The entity itself, then each record in order.
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Whether the entity stores a graphics image.
    bool graphicsPresent = false;
    //! The image's size in bytes as stored; set exactly when graphicsPresent.
    std::optional<uint64_t> graphicsSize;
    //! The number of commands the image says it holds, as stored; set when
    //! the image was long enough to hold it. records holds fewer when the
    //! image ends early or a command is damaged.
    std::optional<int32_t> declaredCommandCount;
    //! The commands read, in stream order (never null).
    DWGBase_Vector<Base_Handle<DWGSchema_ProxyGraphicEntity>> records;
    //! The name of the entity's class record, e.g. "AcDbWipeout".
    DWGBase_String className;
};

} // namespace morva::internal
