/*
 * Supplies class-level allocation through morva_malloc and morva_free, and two checks on Boost
 * binary archives. CheckArchiveSignature tests raw bytes and throws on a mismatch; ReadArchiveTag
 * reads from an open archive, moving it forward, and returns false on a mismatch.
 */
#include "Base_ConverterExportedFactory.hxx"

#include <cstring>
#include <new>
#include <string>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/basic_archive.hpp>
#include <boost/archive/binary_iarchive.hpp>

#include "Base_Memory.hxx"

namespace morva {

Base_ConverterExportedFactory::Base_ConverterExportedFactory() = default;
Base_ConverterExportedFactory::~Base_ConverterExportedFactory() = default;

void* Base_ConverterExportedFactory::operator new(std::size_t size)
{
    void* block = morva_malloc(size);
    // A throwing operator new must not return null, so failure becomes std::bad_alloc.
    if (!block) {
        throw std::bad_alloc();
    }
    return block;
}

void Base_ConverterExportedFactory::operator delete(void* block) noexcept
{
    morva_free(block);
}

void Base_ConverterExportedFactory::CheckArchiveSignature(const uint8_t* data, std::size_t size)
{
    using boost::archive::archive_exception;
    // A binary archive starts with its signature as a string: the length as
    // a native std::size_t, then the characters.
    const char* signature = boost::archive::BOOST_ARCHIVE_SIGNATURE();
    const std::size_t length = std::strlen(signature);
    std::string expected(sizeof length, '\0');
    // The length is copied in this machine's width and byte order, so an archive written with
    // another std::size_t layout is refused.
    std::memcpy(&expected[0], &length, sizeof length);
    expected.append(signature, length);

    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A wrong byte is reported before a short input is: the stream error arises only when all
        // bytes present matched. Null data count as empty.
        if (i >= size || !data) {
            throw archive_exception(archive_exception::input_stream_error, "archive ends inside its signature");
        }
        if (data[i] != static_cast<unsigned char>(expected[i])) {
            throw archive_exception(archive_exception::invalid_signature);
        }
    }
}

bool Base_ConverterExportedFactory::ReadArchiveTag(boost::archive::binary_iarchive& archive, const char* tag)
{
    // The tag was saved as a std::string: a native std::size_t length, then
    // the characters.
    const std::size_t expectedLength = std::strlen(tag);
    std::size_t length = 0;
    archive.load_binary(&length, sizeof length);
    // Comparing lengths first keeps a corrupt length from causing a huge allocation. On this
    // return the tag's characters are still unread.
    if (length != expectedLength) {
        return false;
    }
    std::string text(length, '\0');
    if (length > 0) {
        archive.load_binary(&text[0], length);
    }
    return text == tag;
}

} // namespace morva
