// The file's pages by number, and a default page covering the whole file.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "DWGRD_ByteSpan.hxx"
#include "DWGRD_Page.hxx"

namespace morva::internal {

class DWGRD_PageMap
{
public:
    DWGRD_PageMap() = default;
    explicit DWGRD_PageMap(DWGRD_ByteSpan file);

    //! Registers a page; a number that is already present keeps its first page.
    void AddPage(uint64_t number, DWGRD_ByteSpan span);
    //! The page of that number, or null.
    std::shared_ptr<DWGRD_Page> FindPage(uint64_t number) const;
    const std::shared_ptr<DWGRD_Page>& DefaultPage() const noexcept { return myDefault; }
    std::size_t PageCount() const noexcept { return myPages.size(); }
    //! Every registered page by number, in no particular order.
    const std::unordered_map<uint64_t, std::shared_ptr<DWGRD_Page>>& Pages() const noexcept { return myPages; }
    DWGRD_ByteSpan File() const noexcept { return myFile; }

private:
    DWGRD_ByteSpan myFile;
    std::shared_ptr<DWGRD_Page> myDefault;
    std::unordered_map<uint64_t, std::shared_ptr<DWGRD_Page>> myPages;
};

} // namespace morva::internal
