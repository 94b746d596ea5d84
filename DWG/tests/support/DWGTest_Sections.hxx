// Test-only sections: loaded sections over test bytes, and the sections of an
// R2000 file found through its section locators.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DWGRD_FileStructure.hxx"
#include "DWGRD_FileView.hxx"
#include "DWGRD_Section.hxx"

namespace dwgtest {

class DWGTest_Sections
{
public:
    //! A loaded section over a copy of bytes.
    static std::shared_ptr<morva::internal::DWGRD_Section> Make(const std::string& name, std::vector<uint8_t> bytes,
                                                                int32_t version);
    //! A loaded section over bytes that owner keeps alive.
    static std::shared_ptr<morva::internal::DWGRD_Section> Over(const std::string& name,
                                                                morva::internal::DWGRD_ByteSpan span,
                                                                std::shared_ptr<const void> owner, int32_t version);

    //! The header, classes, object-map and template sections of an R2000 file,
    //! from its locator table (file offset 21: RL count, then records of
    //! {RC number, RL offset, RL size}); ranges are cut to the file.
    static morva::internal::DWGRD_FileStructure ReadR2000(const morva::internal::DWGRD_FileView& file);
};

} // namespace dwgtest
