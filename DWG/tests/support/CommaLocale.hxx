// Sets the C library's numeric locale to one whose decimal point is a comma,
// as a host in much of Europe has it, while it lives; the locale before it
// comes back afterwards.
#pragma once

#include <clocale>
#include <string>

namespace dwgtest {

class CommaLocale
{
public:
    CommaLocale()
    {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        mySaved = current ? current : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',') {
                myName = name;
                return;
            }
        }
        std::setlocale(LC_NUMERIC, mySaved.c_str());
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, mySaved.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    //! The locale set; empty when the host has none with a decimal comma.
    const std::string& Name() const noexcept { return myName; }

private:
    std::string mySaved;
    std::string myName;
};

} // namespace dwgtest
