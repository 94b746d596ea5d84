#include "Base_Exception.hxx"

namespace morva {

Base_Exception::Base_Exception(const Base_UTF16String& message)
    : myMessage(message), myUTF8(message.ToUTF8().Std())
{
}

Base_Exception::~Base_Exception() = default;

} // namespace morva
