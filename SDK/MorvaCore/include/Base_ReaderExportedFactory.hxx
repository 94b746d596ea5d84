// The factory of a plug-in that reads one format, over the plug-in's types:
//   Reader          the exported reader; Parameters() gives its parameters
//   Parameters      the exported parameters handle (a Base_ReaderParameters)
//   ParametersImpl  the settings object behind it (a Base_ReaderParametersImpl)
//                   with a Boost serialize function and a Boost export key
//   Recognizer      the format's recognizer (a Base_FileFormatRecognizer)
//
// Parameter archives are Boost binary archives (standard header) holding the
// export key of ParametersImpl as a string, then the ParametersImpl object.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream_buffer.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/string.hpp>

#include "Base_ConverterExportedFactory.hxx"
#include "Base_Memory.hxx"
#include "Base_Reader.hxx"
#include "Base_ReaderParameters.hxx"

namespace morva {

template <typename Reader, typename Parameters, typename ParametersImpl, typename Recognizer>
class Base_ReaderExportedFactory : public Base_ConverterExportedFactory
{
    static_assert(boost::serialization::guid_defined<ParametersImpl>::value,
                  "the parameters class needs a Boost export key: it is the archive's type tag");

public:
    Base_ReaderExportedFactory() = default;
    ~Base_ReaderExportedFactory() override = default;

    bool RecognizeFileToRead(const Base_UTF16String& fileName) const override
    {
        const Recognizer recognizer;
        return recognizer.Recognize(fileName);
    }

    bool RecognizeFileToWrite(const Base_UTF16String& /*fileName*/) const override { return false; }

    std::shared_ptr<Base_Reader> CreateReader() override
    {
        std::shared_ptr<Reader> reader = std::allocate_shared<Reader>(Base_Allocator<Reader>());
        reader->Parameters() = myParameters;
        return reader;
    }

    std::shared_ptr<Base_Writer> CreateWriter() override { return std::shared_ptr<Base_Writer>(); }

    bool SetReaderParameters(const Base_ReaderParameters& parameters) override
    {
        if (!dynamic_cast<const ParametersImpl*>(parameters.Impl().get())) {
            return false;
        }
        myParameters.SetImpl(parameters.Impl());
        return true;
    }

    bool SaveReaderParameters(const Base_ReaderParameters& parameters, ByteVector& bytes) const override
    {
        const auto* impl = dynamic_cast<const ParametersImpl*>(parameters.Impl().get());
        if (!impl) {
            return false;
        }
        std::stringbuf buffer(std::ios_base::out | std::ios_base::binary);
        {
            boost::archive::binary_oarchive archive(buffer);
            const std::string tag(TypeTag());
            archive << tag;
            archive << *impl;
        }
        const std::string written = buffer.str();
        ByteVector result(written.begin(), written.end());
        bytes.swap(result);
        return true;
    }

    bool LoadReaderParameters(const uint8_t* data, std::size_t size) override
    {
        auto* target = dynamic_cast<ParametersImpl*>(myParameters.Impl().get());
        if (!target) {
            return false;
        }
        CheckArchiveSignature(data, size);
        const char* begin = reinterpret_cast<const char*>(data);
        boost::iostreams::stream_buffer<boost::iostreams::array_source> buffer(begin, begin + size);
        boost::archive::binary_iarchive archive(buffer);
        if (!ReadArchiveTag(archive, TypeTag())) {
            return false;
        }
        // Read everything before anything changes: readers that share the
        // parameters see either the old values or all the new ones.
        ParametersImpl loaded;
        archive >> loaded;
        *target = loaded;
        return true;
    }

    bool HasWriter() const override { return false; }

    std::shared_ptr<Base_FileFormatRecognizer> CreateFileFormatRecognizer() const override
    {
        return std::make_shared<Recognizer>();
    }

    //! The archive's type tag: the export key of ParametersImpl.
    static const char* TypeTag() { return boost::serialization::guid<ParametersImpl>(); }

private:
    Parameters myParameters;
};

} // namespace morva
