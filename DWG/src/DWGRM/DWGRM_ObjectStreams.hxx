// The three streams of an object or section: data (numbers, flags, points),
// strings (texts) and handles (references). In R2000 objects texts share the
// data stream; in the R2000 header and classes sections everything does.
#pragma once

#include <cstdint>

#include "DWGRM_BitViewReader.hxx"
#include "DWGRM_ObjectReadInfo.hxx"

namespace morva::internal {

class DWGRM_ObjectStreams
{
public:
    enum class Sharing { None, StringsInData, AllInData };

    DWGRM_ObjectStreams(const DWGRM_BitViewReader& data, const DWGRM_BitViewReader& strings,
                        const DWGRM_BitViewReader& handles, Sharing sharing) noexcept
        : myData(data), myStrings(strings), myHandles(handles), mySharing(sharing)
    {
    }
    DWGRM_ObjectStreams(const DWGRM_ObjectStreams&) = delete;
    DWGRM_ObjectStreams& operator=(const DWGRM_ObjectStreams&) = delete;
    DWGRM_ObjectStreams(DWGRM_ObjectStreams&& other) noexcept
        : myData(other.myData), myStrings(other.myStrings), myHandles(other.myHandles), mySharing(other.mySharing),
          myOutcome(other.myOutcome)
    {
        other.myOutcome = nullptr;
    }
    //! Reports where the streams stopped to the outcome they were opened with.
    ~DWGRM_ObjectStreams()
    {
        if (myOutcome) {
            myOutcome->recorded = true;
            myOutcome->overrun = Overrun();
            myOutcome->dataStop = myData.Position();
            myOutcome->dataEnd = myData.Limit();
            myOutcome->handleStop = Handles().Position();
            myOutcome->handleEnd = Handles().Limit();
        }
    }

    //! The streams of an object as its driver opens them: split by the read
    //! info, and reporting to its outcome when released.
    static DWGRM_ObjectStreams Open(const DWGRM_BitViewReader& view, const DWGRM_ObjectReadInfo& info)
    {
        DWGRM_ObjectStreams streams = SplitObjectStreams(view, info.handleStreamBits, info.version, info.handle);
        streams.myOutcome = info.outcome;
        return streams;
    }

    DWGRM_BitViewReader& Data() noexcept { return myData; }
    DWGRM_BitViewReader& Strings() noexcept { return mySharing == Sharing::None ? myStrings : myData; }
    DWGRM_BitViewReader& Handles() noexcept { return mySharing == Sharing::AllInData ? myData : myHandles; }
    Sharing StreamSharing() const noexcept { return mySharing; }

    //! Whether any of the streams ran past its end (or refused a count).
    bool Overrun() const noexcept { return myData.Overrun() || myStrings.Overrun() || myHandles.Overrun(); }

    //! The streams of an object of bitsRemaining(view) bits whose handle stream
    //! is the last handleBits bits. Relative handle references of the handle
    //! stream resolve against objectHandle (0 keeps raw values).
    static DWGRM_ObjectStreams SplitObjectStreams(const DWGRM_BitViewReader& view, uint32_t handleBits,
                                                  int32_t version, uint64_t objectHandle);
    //! The header-variables section from its data start.
    static DWGRM_ObjectStreams SplitHeaderStreams(const DWGRM_BitViewReader& view, int32_t version);
    //! The classes section from its data start.
    static DWGRM_ObjectStreams SplitClassesStreams(const DWGRM_BitViewReader& view, int32_t version);
    //! One reader for everything.
    static DWGRM_ObjectStreams MakeSingleStream(const DWGRM_BitViewReader& view);

    //! Where the string stream of a data part of e bits lies: {size, start},
    //! relative to the view's cursor. No flag bit gives {0, e - 1}.
    struct StringStreamLocation
    {
        uint64_t size = 0;
        uint64_t start = 0;
        bool valid = true; //!< false when the size words run out of the view
    };
    static StringStreamLocation LocateStringStream(const DWGRM_BitViewReader& view, uint64_t e);

private:
    //! The header and classes sections of R2007 and later: an RL bit size,
    //! then the data part with its string stream at the end, then handles.
    static DWGRM_ObjectStreams SplitSectionStreams(const DWGRM_BitViewReader& view, int32_t version,
                                                   bool headerSkip);

    DWGRM_BitViewReader myData;
    DWGRM_BitViewReader myStrings;
    DWGRM_BitViewReader myHandles;
    Sharing mySharing;
    DWGRM_ReadOutcome* myOutcome = nullptr;
};

} // namespace morva::internal
