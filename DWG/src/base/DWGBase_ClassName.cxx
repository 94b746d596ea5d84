#include "DWGBase_ClassName.hxx"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace morva::internal {

std::string DWGBase_ClassName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace morva::internal
