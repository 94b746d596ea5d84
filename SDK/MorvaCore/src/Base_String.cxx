#include "Base_String.hxx"

namespace morva {

Base_String::Base_String(const char* text) : myText(text ? text : "") {}

Base_String::Base_String(const char* text, std::size_t length) : myText(text, length) {}

} // namespace morva
