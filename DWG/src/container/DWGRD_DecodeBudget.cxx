#include "DWGRD_DecodeBudget.hxx"

#include "DWGBase_Exception.hxx"

namespace morva::internal {

DWGRD_DecodeBudget::DWGRD_DecodeBudget(uint64_t fileSize) noexcept
    : myFileSize(fileSize), myTotal(Total(fileSize))
{
}

void DWGRD_DecodeBudget::Take(uint64_t n, const std::string& what)
{
    if (n > Left()) {
        throw DWGBase_Exception(what + ": " + std::to_string(n) + " bytes after the " + std::to_string(myTaken)
                                + " decoded before, more than a file of " + std::to_string(myFileSize)
                                + " bytes decodes to");
    }
    myTaken += n;
}

} // namespace morva::internal
