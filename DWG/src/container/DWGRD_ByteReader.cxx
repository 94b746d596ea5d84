#include "DWGRD_ByteReader.hxx"

#include "DWGBase_Exception.hxx"

namespace morva::internal {

void DWGRD_ByteReader::Seek(std::size_t position)
{
    if (position > Size()) {
        throw DWGBase_Exception(std::string(myWhat) + ": position " + std::to_string(position)
                                + " lies beyond its end at " + std::to_string(Size()));
    }
    myPos = position;
}

void DWGRD_ByteReader::Overrun(std::size_t n) const
{
    throw DWGBase_Exception(std::string(myWhat) + ": " + std::to_string(n) + " bytes needed at offset "
                            + std::to_string(myPos) + ", only " + std::to_string(Remaining()) + " of "
                            + std::to_string(Size()) + " left");
}

} // namespace morva::internal
