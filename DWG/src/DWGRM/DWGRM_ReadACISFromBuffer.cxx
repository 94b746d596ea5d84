#include "DWGRM_ReadACISFromBuffer.hxx"

#include <string>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

#include <ACIS_Reader_Private.hxx>
#include <Base_Logger.hxx>

namespace morva::internal {

Base_Handle<ACISBase_ParsedData> ReadACISFromBuffer(DWGRD_ByteSpan bytes, uint64_t handle)
{
    // The stream reads the bytes in place.
    boost::iostreams::stream<boost::iostreams::array_source> stream(reinterpret_cast<const char*>(bytes.begin),
                                                                    bytes.Size());
    ACIS_Reader_Private reader;
    if (reader.ReadFile(stream)) {
        return reader.ParsedData();
    }
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (logger.CanAccept(Base_Logger::Warning)) {
        const std::string message = "DWG object " + std::to_string(handle) + ": its ACIS data ("
                                    + std::to_string(bytes.Size())
                                    + " bytes) was not read: " + reader.ErrorMessage();
        logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
    }
    return {};
}

} // namespace morva::internal
