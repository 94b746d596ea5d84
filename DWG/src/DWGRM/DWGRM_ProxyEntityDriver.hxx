// The reader of entities of custom classes that no other driver reads: the
// entity's graphics image (a stream of drawing commands, each read into a
// record) and its common entity data. The class's own data is not read.
#pragma once

#include <cstdint>
#include <optional>

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_ProxyEntity.hxx"

namespace morva::internal {

class DWGRM_ProxyEntityDriver : public DWGRM_TypedDriver<DWGSchema_ProxyEntity>
{
public:
    using Records = DWGBase_Vector<Base_Handle<DWGSchema_ProxyGraphicEntity>>;

    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;

    //! The commands of a graphics image; graphics starts at the image and
    //! ends where it ends. declaredCount receives the image's command count
    //! as stored when the image holds one. The commands stop early at a
    //! damaged one; what was read before it is kept.
    static Records ReadGraphics(DWGRM_BitViewReader& graphics, const DWGRM_ObjectReadInfo& info,
                                std::optional<int32_t>& declaredCount);
    //! One command: RL size (its whole length in bytes), RL opcode, data.
    //! Leaves graphics at the next command, as the size says. Null when the
    //! command is damaged (a size below 8 or past the image's end).
    static Base_Handle<DWGSchema_ProxyGraphicEntity> ReadGraphicsCommand(DWGRM_BitViewReader& graphics,
                                                                         const DWGRM_ObjectReadInfo& info);
};

} // namespace morva::internal
