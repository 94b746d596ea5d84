// The object a plug-in hands to the SDK: it tells which files the plug-in
// takes, creates its readers and keeps the parameters that new readers get.
// A plug-in exports one C function, CreateConverterFactory, of the type
// Base_CreateConverterFactoryFunction; the SDK owns the factory it returns
// and deletes it through the virtual destructor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Base_FileFormatRecognizer.hxx"
#include "Base_Macros.hxx"
#include "Base_NoCopy.hxx"
#include "Base_UTF16String.hxx"

namespace boost::archive {
class binary_iarchive;
} // namespace boost::archive

namespace morva {

class Base_Reader;
class Base_ReaderParameters;
//! The SDK's writer interface; no plug-in built on this stand-in writes.
class Base_Writer;

class MORVACORE_EXPORT Base_ConverterExportedFactory : public Base_NoCopy, public Base_NoAssignment
{
public:
    using ByteVector = std::vector<uint8_t>;

    virtual ~Base_ConverterExportedFactory();

    //! Whether the plug-in reads the file named fileName.
    virtual bool RecognizeFileToRead(const Base_UTF16String& fileName) const = 0;
    //! Whether the plug-in writes the file named fileName.
    virtual bool RecognizeFileToWrite(const Base_UTF16String& fileName) const = 0;
    //! A new reader that shares the factory's parameters.
    virtual std::shared_ptr<Base_Reader> CreateReader() = 0;
    //! A new writer; empty when the plug-in has none.
    virtual std::shared_ptr<Base_Writer> CreateWriter() = 0;
    //! Makes the factory share parameters; false, changing nothing, when they
    //! belong to another format.
    virtual bool SetReaderParameters(const Base_ReaderParameters& parameters) = 0;
    //! Writes parameters as an archive into bytes (replacing their content);
    //! false, leaving bytes untouched, when they belong to another format.
    virtual bool SaveReaderParameters(const Base_ReaderParameters& parameters, ByteVector& bytes) const = 0;
    //! Loads an archive written by SaveReaderParameters into the factory's
    //! parameters; false when it holds another format's parameters. A damaged
    //! archive raises boost::archive::archive_exception. Either way the
    //! parameters change only when the whole archive was read.
    virtual bool LoadReaderParameters(const uint8_t* data, std::size_t size) = 0;
    //! Whether the plug-in has a writer.
    virtual bool HasWriter() const = 0;
    //! A new recognizer of the plug-in's files.
    virtual std::shared_ptr<Base_FileFormatRecognizer> CreateFileFormatRecognizer() const = 0;

    //! Factories live in the SDK's memory (morva_malloc), so that whoever
    //! holds one can delete it.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

protected:
    Base_ConverterExportedFactory();

    //! Checks that data starts with the header signature of a binary
    //! archive before a Boost archive reads it: a foreign header would
    //! otherwise give a signature length that is allocated before it is
    //! compared. Raises archive_exception: invalid_signature when a byte
    //! differs, input_stream_error when data ends first.
    static void CheckArchiveSignature(const uint8_t* data, std::size_t size);
    //! Reads the type tag that a saved archive starts with (after the
    //! header) and tells whether it is tag. A tag of another length is
    //! refused from its length alone, so no foreign length is allocated.
    static bool ReadArchiveTag(boost::archive::binary_iarchive& archive, const char* tag);
};

//! The type of the function that a plug-in exports as CreateConverterFactory.
using Base_CreateConverterFactoryFunction = Base_ConverterExportedFactory* (*)();

} // namespace morva
