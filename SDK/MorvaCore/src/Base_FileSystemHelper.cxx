#include "Base_FileSystemHelper.hxx"

#include <stdexcept>

namespace morva {

boost::iostreams::mapped_file_source Base_FileSystemHelper::MapFileForRead(const Base_UTF16String& path)
{
    const std::string name = path.ToUTF8().Std();
    if (name.empty()) {
        throw std::invalid_argument("empty file name");
    }
    boost::iostreams::mapped_file_source file;
    file.open(name); // throws std::ios_base::failure with the system's reason
    if (!file.is_open()) {
        throw std::runtime_error("cannot open " + name);
    }
    return file;
}

} // namespace morva
