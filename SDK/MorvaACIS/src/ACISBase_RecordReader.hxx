// Reads the values of one record, SAT text or SAB binary alike, in the order
// the record holds them, each checked for its kind. A read that finds a value
// of another kind, or the record's end, makes the reader fail: that read and
// every later one give a default value, and IsGood tells the caller once, at
// the end, whether the record was what it expected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ACISBase_ParsedData.hxx"

namespace morva {

class ACISBase_RecordReader
{
public:
    enum class Kind
    {
        End,          //!< the record's end ("#" or the record-end tag)
        Pointer,      //!< "$n": a record number, -1 for none
        Integer,      //!< a whole number
        Real,         //!< a number with a fraction or an exponent
        Word,         //!< a word of SAT text, an identifier of SAB
        String,       //!< a counted string
        Triple,       //!< a position or vector of SAB (SAT writes three numbers)
        True,         //!< the logical values of SAB
        False,
        Enumeration,  //!< an enumerated value of SAB (SAT writes a word)
        SubtypeStart, //!< "{"
        SubtypeEnd,   //!< "}"
    };

    //! Reads record `index` of data, from the first value after its entity
    //! type.
    ACISBase_RecordReader(const ACISBase_ParsedData& data, std::size_t index);
    //! Reads record `index` from byte `position` of the data (a position that
    //! Position gave for that record).
    ACISBase_RecordReader(const ACISBase_ParsedData& data, std::size_t index, std::size_t position);

    bool IsGood() const noexcept { return myGood; }
    void Fail() noexcept { myGood = false; }
    bool IsText() const noexcept { return myText; }
    //! The byte at which the next value starts.
    std::size_t Position() const noexcept { return myPos; }
    //! The bytes left before the record's end.
    std::size_t BytesLeft() const noexcept { return myEnd - myPos; }
    //! The fewest bytes a number takes ("0 " in text, a tag and eight bytes in
    //! binary): a count of numbers that the bytes left cannot hold is damage.
    std::size_t SmallestNumberBytes() const noexcept { return myText ? 2 : 9; }

    //! The kind of the next value, without reading it (End once the reader
    //! failed).
    Kind PeekKind() const;
    //! Whether the next value is the word (SAT) or identifier (SAB) `word`.
    bool PeekWord(std::string_view word) const;

    int32_t Pointer();
    int64_t Integer();
    //! A finite number (an integer of SAT text counts as one).
    double Real();
    //! A logical: the two words of SAT text (0 and 1 are taken too), the two
    //! logical tags of SAB.
    bool Logical(std::string_view trueWord, std::string_view falseWord);
    //! An enumerated value: its word's place among `words` in SAT text, the
    //! stored value of SAB (below words.size()).
    int Enumeration(std::initializer_list<std::string_view> words);
    //! A word of SAT text, an identifier of SAB (its parts joined with "-").
    std::string Word();
    //! A position or vector: three finite numbers.
    void Triple(double out[3]);
    //! One end of an interval: false for an infinite end ("I"; the false tag
    //! of SAB), true with its value for a finite one ("F" and the value; the
    //! true tag and the value).
    bool Bound(double& value);
    void BeginSubtype();
    //! Passes over one value; a subtype as a whole.
    void Skip();
    //! Passes over one value; of a subtype only its start or end.
    void Advance();

private:
    struct Token
    {
        Kind kind = Kind::End;
        int64_t integer = 0;
        double numbers[3] = {0.0, 0.0, 0.0};
        std::string text;
    };

    void Start(const ACISBase_ParsedData& data, std::size_t index);
    //! Passes over the values up to the end of the subtype being read, and
    //! its end.
    void SkipToSubtypeEnd();
    Token Next();
    Token NextText();
    Token NextBinary();
    //! A token of the kind asked for; fails (and gives an End token) when the
    //! next is another.
    Token Expect(Kind kind);

    const uint8_t* myBytes = nullptr;
    std::size_t myPos = 0;
    std::size_t myEnd = 0;
    bool myText = true;
    bool myGood = true;
};

} // namespace morva
