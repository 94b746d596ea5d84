#include "DWGRD_FileView.hxx"

#include <exception>

#include <Base_FileSystemHelper.hxx>

#include "DWGBase_Exception.hxx"

namespace morva::internal {

DWGRD_FileView DWGRD_MapFile(const Base_UTF16String& path)
{
    std::shared_ptr<boost::iostreams::mapped_file_source> mapping;
    try {
        mapping = std::make_shared<boost::iostreams::mapped_file_source>(Base_FileSystemHelper::MapFileForRead(path));
    } catch (const std::exception& e) {
        throw DWGBase_Exception(std::string("Invalid file map (") + e.what() + ")");
    }
    DWGRD_FileView view;
    view.begin = reinterpret_cast<const uint8_t*>(mapping->data());
    view.end = view.begin + mapping->size();
    view.owner = std::move(mapping);
    return view;
}

} // namespace morva::internal
