#include "Base_ReaderFileFormatRecognizer.hxx"

namespace morva {

namespace {

char16_t FoldAsciiCase(char16_t c) noexcept
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool EqualIgnoringAsciiCase(const std::u16string& a, const std::u16string& b) noexcept
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

Base_ReaderFileFormatRecognizer::Base_ReaderFileFormatRecognizer() = default;
Base_ReaderFileFormatRecognizer::~Base_ReaderFileFormatRecognizer() = default;

Base_UTF16String Base_ReaderFileFormatRecognizer::ExtensionOf(const Base_UTF16String& fileName)
{
    const std::u16string& units = fileName.Units();
    const std::size_t separator = units.find_last_of(u"/\\");
    const std::size_t nameStart = separator == std::u16string::npos ? 0 : separator + 1;
    const std::size_t dot = units.find_last_of(u'.');
    if (dot == std::u16string::npos || dot < nameStart) {
        return Base_UTF16String();
    }
    return Base_UTF16String(units.substr(dot));
}

bool Base_ReaderFileFormatRecognizer::Recognize(const Base_UTF16String& fileName) const
{
    const Base_UTF16String extension = ExtensionOf(fileName);
    if (extension.IsEmpty()) {
        return false;
    }
    for (const Base_UTF16String& candidate : Extensions()) {
        if (EqualIgnoringAsciiCase(extension.Units(), candidate.Units())) {
            return true;
        }
    }
    return false;
}

} // namespace morva
