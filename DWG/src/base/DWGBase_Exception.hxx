// The library's own exception: a file that cannot be decoded.
#pragma once

#include <string>

#include <Base_Exception.hxx>

namespace morva::internal {

class DWGBase_Exception : public Base_Exception
{
public:
    explicit DWGBase_Exception(const std::string& message);
    ~DWGBase_Exception() override;
};

} // namespace morva::internal
