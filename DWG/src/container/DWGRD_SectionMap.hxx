// The file's sections in the order they were made, found by exact name.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/functional/hash.hpp>

#include "DWGRD_Section.hxx"

namespace morva::internal {

class DWGRD_SectionMap
{
public:
    //! Appends the section; its name is found only when no earlier section has it.
    void Insert(std::shared_ptr<DWGRD_Section> section);
    //! The first section of that exact name (case-sensitive), or null.
    DWGRD_Section* Find(const std::string& name) const;
    const std::vector<std::shared_ptr<DWGRD_Section>>& Sections() const noexcept { return mySections; }

private:
    struct NameHash
    {
        std::size_t operator()(const std::string& s) const { return boost::hash_range(s.begin(), s.end()); }
    };

    std::vector<std::shared_ptr<DWGRD_Section>> mySections;
    std::unordered_map<std::string, DWGRD_Section*, NameHash> myByName;
};

} // namespace morva::internal
