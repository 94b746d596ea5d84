#include "DWGRD_PageMap.hxx"

namespace morva::internal {

DWGRD_PageMap::DWGRD_PageMap(DWGRD_ByteSpan file)
    : myFile(file), myDefault(std::make_shared<DWGRD_Page>(DWGRD_Page{file, -1}))
{
}

void DWGRD_PageMap::AddPage(uint64_t number, DWGRD_ByteSpan span)
{
    myPages.emplace(number, std::make_shared<DWGRD_Page>(DWGRD_Page{span, static_cast<int64_t>(number)}));
}

std::shared_ptr<DWGRD_Page> DWGRD_PageMap::FindPage(uint64_t number) const
{
    const auto it = myPages.find(number);
    return it == myPages.end() ? nullptr : it->second;
}

} // namespace morva::internal
