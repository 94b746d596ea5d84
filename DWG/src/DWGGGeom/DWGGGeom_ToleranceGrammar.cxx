#include "DWGGGeom_ToleranceGrammar.hxx"

#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include <boost/fusion/include/std_pair.hpp>
#include <boost/phoenix/bind/bind_member_function.hpp>
#include <boost/phoenix/core/reference.hpp>
#include <boost/phoenix/function.hpp>
#include <boost/phoenix/object/construct.hpp>
#include <boost/phoenix/operator/arithmetic.hpp>
#include <boost/spirit/include/qi.hpp>
#include <utf8.h>

#include <Base_Logger.hxx>
#include <ModelData_DrawingDimensionToleranceAttribute.hxx>

#include "DWGGGeom_MTextFormatParser.hxx"

namespace morva::internal {
namespace DWGGGeom_ToleranceGrammar {

namespace {

namespace qi = boost::spirit::qi;
namespace phx = boost::phoenix;

using Iterator = const char*;
using Stack = std::pair<DWGBase_String, DWGBase_String>;

constexpr int theLogLevel = 3;

//! The file name the grammar's messages carry as their location.
const char* LogFileName()
{
    static const DWGBase_String theName = DWGBase_String("DWGGGeom_") + "ToleranceGrammar.cxx";
    return theName.c_str();
}

void LogWarning(const char* message, const char* function, int line)
{
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (logger.CanAccept(theLogLevel)) {
        logger.ForcedLog(theLogLevel, Base_UTF16String(message), Base_SourceLocation{LogFileName(), function, line});
    }
}

//! The leading number with the errors of std::stod; independent of the
//! host's locale, so that "0.1" is 0.1 where the decimal point is a comma.
double StringToDouble(std::string_view text)
{
    double value = 0.0;
    const std::errc read = ReadLeadingDouble(text, value);
    if (read == std::errc::invalid_argument) {
        throw std::invalid_argument("no number");
    }
    if (read != std::errc()) {
        throw std::out_of_range("number out of range");
    }
    return value;
}

//! Skipped between the grammar's tokens: line breaks, tabs and braces.
struct MTextSkipper : qi::grammar<Iterator>
{
    MTextSkipper() : MTextSkipper::base_type(mySkip) { mySkip = qi::char_("\r\n\t{}"); }

    qi::rule<Iterator> mySkip;
};

struct MTextParser : qi::grammar<Iterator, void(ModelData_DrawingDimension&), MTextSkipper>
{
    //! The actions that turn what the rules read into values.
    struct Appender
    {
        using result_type = void;

        //! A stacked tolerance (upper part, lower part) becomes an attribute.
        void operator()(ModelData_DrawingDimension& dimension, const Stack& stack) const
        {
            DWGBase_String upperText = stack.first;
            DWGBase_String lowerText = stack.second;
            for (DWGBase_String* part : {&upperText, &lowerText}) {
                for (char& c : *part) {
                    if (c == ',') {
                        c = '.';
                    }
                }
            }
            double upper = 0.0;
            double lower = 0.0;
            try {
                upper = ParseDegreesMinutes(upperText);
                lower = ParseDegreesMinutes(lowerText);
            } catch (const std::invalid_argument&) {
                LogWarning("Invalid conversation to double", __func__, __LINE__);
            } catch (const std::out_of_range&) {
                LogWarning("Invalid conversation to double", __func__, __LINE__);
            }
            if (lower > 0.0) {
                lower = -lower;
            }
            dimension.AddAttribute(ModelData_DrawingDimensionToleranceAttribute(lower, upper));
        }

        //! Appends a code point as UTF-8; an invalid one is left out.
        void operator()(DWGBase_String& text, unsigned codePoint) const
        {
            if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
                LogWarning("Invalid unicode code point has been ignored", __func__, __LINE__);
                return;
            }
            utf8::append(static_cast<char32_t>(codePoint), std::back_inserter(text));
        }
    };

    MTextParser() : MTextParser::base_type(myStart)
    {
        using qi::char_;
        using qi::lit;

        const phx::function<Appender> append;
        const qi::uint_parser<unsigned, 16, 4, 4> hex4;

        myStack = lit("\\S") >> +(char_ - '^') >> '^' >> +(char_ - ';') >> ';';
        myPlusMinus = lit("%%p") >> qi::double_;
        myCode = lit('\\') >> (char_ - 'S') >> +(char_ - '\\' - ';') >> (lit(';') | &lit('\\'));
        myPlain = +(char_ - '\\');
        myParagraph = lit("\\P") >> qi::attr('\n');
        myUnicode = lit("\\U+") >> hex4[append(qi::_val, qi::_1)];
        myOther = +(char_ - '\\' - ';');
        myText = *(myPlain | myParagraph | myUnicode);
        // A plus-minus value x is the tolerance (-x, x).
        const auto addPlusMinus =
            phx::bind(&ModelData_DrawingElement::AddAttribute, qi::_r1,
                      phx::construct<ModelData_DrawingDimensionToleranceAttribute>(-qi::_1, qi::_1));
        myStart = *myCode >> -myText
                  >> *(myStack[append(qi::_r1, qi::_1)] | myPlusMinus[addPlusMinus] | myCode | myParagraph | myOther)
                  >> -myText;
    }

    qi::rule<Iterator, Stack(), MTextSkipper> myStack;
    qi::rule<Iterator, double(), MTextSkipper> myPlusMinus;
    qi::rule<Iterator, DWGBase_String(), MTextSkipper> myCode;
    qi::rule<Iterator, DWGBase_String(), MTextSkipper> myPlain;
    qi::rule<Iterator, char(), MTextSkipper> myParagraph;
    qi::rule<Iterator, DWGBase_String(), MTextSkipper> myUnicode;
    qi::rule<Iterator, DWGBase_String(), MTextSkipper> myOther;
    qi::rule<Iterator, MTextSkipper> myText;
    qi::rule<Iterator, void(ModelData_DrawingDimension&), MTextSkipper> myStart;
};

} // namespace

double ParseDegreesMinutes(const DWGBase_String& text)
{
    const std::string_view number(text.data(), text.size());
    const std::size_t d = number.find('D');
    if (d == std::string_view::npos) {
        return StringToDouble(number);
    }
    if (d + 1 == number.size()) {
        return 0.0;
    }
    const double degrees = StringToDouble(number.substr(0, d));
    const double minutes = StringToDouble(number.substr(d + 1));
    return degrees + 0.0 >= 0.0 ? degrees + minutes / 60.0 : degrees - minutes / 60.0;
}

void AddTolerances(std::string_view contents, ModelData_DrawingDimension& dimension)
{
    // The grammar holds no state between parses: one instance serves every
    // call and thread.
    static const MTextParser theParser;
    static const MTextSkipper theSkipper;
    Iterator first = contents.data();
    const Iterator last = contents.data() + contents.size();
    qi::phrase_parse(first, last, theParser(phx::ref(dimension)), theSkipper);
}

} // namespace DWGGGeom_ToleranceGrammar
} // namespace morva::internal
