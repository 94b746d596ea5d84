#include "DWGRM_AttDefDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_AttDefDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                              const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_AttDef& definition = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    ReadEntityPrelude(streams, definition, info);
    ReadAttributeData(streams, definition, info);
    if (streams.Data().Overrun()) {
        return;
    }
    if (Since(info.version, kR2010)) {
        streams.Data().ReadRawChar(); // RC 280 definition version
    }
    definition.prompt = streams.Strings().ReadText(); // T 3 prompt
}

} // namespace morva::internal
