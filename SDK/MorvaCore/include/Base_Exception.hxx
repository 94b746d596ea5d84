// Base of the exceptions that the SDK and its plug-ins raise.
#pragma once

#include <exception>
#include <string>

#include "Base_Macros.hxx"
#include "Base_UTF16String.hxx"

namespace morva {

class MORVACORE_EXPORT Base_Exception : public std::exception
{
public:
    explicit Base_Exception(const Base_UTF16String& message);
    ~Base_Exception() override;

    //! The message as given.
    const Base_UTF16String& What() const noexcept { return myMessage; }
    //! The message in UTF-8.
    const char* what() const noexcept override { return myUTF8.c_str(); }

private:
    Base_UTF16String myMessage;
    std::string myUTF8;
};

} // namespace morva
