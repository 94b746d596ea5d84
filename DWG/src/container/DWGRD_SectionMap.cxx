#include "DWGRD_SectionMap.hxx"

namespace morva::internal {

void DWGRD_SectionMap::Insert(std::shared_ptr<DWGRD_Section> section)
{
    DWGRD_Section* raw = section.get();
    mySections.push_back(std::move(section));
    myByName.emplace(raw->name, raw);
}

DWGRD_Section* DWGRD_SectionMap::Find(const std::string& name) const
{
    const auto it = myByName.find(name);
    return it == myByName.end() ? nullptr : it->second;
}

} // namespace morva::internal
