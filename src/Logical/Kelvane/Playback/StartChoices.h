#pragma once

// What a playback's starts choose to play before the platform answers them, and what waits for those answers.

#include "Frame/Log.h"
#include "Playback/RecordLists.h"
#include "Playback/StreamQueue.h"

#include <Kelvane/PlaybackRequests.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Kelvane
{

/// What a start chooses on the host's thread before the platform has its say, and what a refusal puts back.
struct PlayingChoice
{
    PlayPosition struPosition;
    PlaybackFileParam struFile;
    bool bDst = true;
    /// The platform refused to continue from it to what follows, so it is the last that plays.
    bool bLast = false;
    /// For a continuation to the next range: the stored play time before it, and the one it stored.
    std::optional<std::pair<int64_t, int64_t>> struPlayTimes;
};

/// The starts whose choice of what plays the platform has not answered yet.
///
/// A start, the host's or a continuation, notes the choice before it (`Begin`), makes its own with writes that each
/// count as a change (`CountChange`), holds it when it posts its task (`Keep`), and ends the hold once the platform
/// has answered (`End`); one that gives up before it posts keeps what it chose, and when it chose nothing, what was
/// chosen before (`Drop`). A refusal puts back what was chosen before, unless something has changed the choice since
/// (another start's hold changes nothing) or a start that began after it has been taken; a later start that began
/// while the refused one chose puts back, if refused too, what was chosen before both, and a write that a start makes
/// once a later one has begun goes into what that later one would put back. A refused continuation puts back what
/// played as the last that plays. A new record-file set names the same files by other indexes: it moves every
/// position held as it moves the one that plays, which is no change.
/// While a start chooses, holds its choice or is in its call, nobody knows which stream an end of rendering or of data
/// belongs to: such ends wait here and are taken once no start is unanswered.
///
/// Not locked: its owner guards it.
class CStartChoices
{
public:
    /// A start's hold on its choice: what was chosen before it, and the changes before and after it chose.
    struct Hold
    {
        uint64_t nBefore = 0;
        uint64_t nOwn = 0;
        PlayingChoice struBefore;
        uint64_t nBegun = 0; ///< The key that `Begin` gave.
    };

    /// For every write of the play position, the playing file or the daylight flag.
    void CountChange() { m_nLastChange = ++m_nChanges; }

    /// A host's start chooses from here until it holds its choice or gives up.
    void BeginChoosing() { ++m_iChoosing; }
    void EndChoosing() { --m_iChoosing; }

    /// Gives the key of the choice begun, which `Keep` or `Drop` takes.
    uint64_t Begin(PlayingChoice struCurrent);
    /// Gives the key of the hold, which the task hands back to `End`.
    uint64_t Keep(uint64_t nBegun);
    /// For a start that gives up before it posts anything: what it chose stays. Gives what was chosen before it when it
    /// chose nothing, which is then still what plays.
    std::optional<PlayingChoice> Drop(uint64_t nBegun);
    bool IsBegun(uint64_t nBegun) const { return m_mapBegun.count(nBegun) != 0; }
    void NotePlayTimes(uint64_t nBegun, int64_t tBefore, int64_t tMoved)
    {
        m_mapBegun.at(nBegun).struBefore.struPlayTimes = std::pair(tBefore, tMoved);
    }
    /// Gives what a refusal puts back, if anything. A start that the platform took drops the end of data set aside.
    std::optional<PlayingChoice> End(uint64_t nKey, bool bRefused, bool bContinuation);
    /// A start that began after this one's has been taken since.
    bool IsOvertaken(uint64_t nKey) const { return m_nLatestTakenBefore > m_mapHolds.at(nKey).nBefore; }
    /// Applies the change to the file that each start which has begun would put back.
    void ChangeHeldFiles(const std::function<void(PlaybackFileParam&)>& change);
    /// Applies the change to the position that each start which has begun would put back.
    void ChangeHeldPositions(const std::function<void(PlayPosition&)>& change);
    /// For a write that a start makes after another start has begun: that one chose over this one's choice, and the
    /// write belongs to what it and those after it would put back. Gives false, with nothing done, when no start has
    /// begun since this one.
    bool ChangeLaterBefores(uint64_t nBegun, const std::function<void(PlayingChoice&)>& change);

    /// A start waits for the platform's answer in its call.
    void SetInCall(bool bInCall) { m_bInCall = bInCall; }

    /// A host's start is choosing or holds its choice, or a start is in its call.
    bool AnyUnanswered() const { return m_iChoosing > 0 || !m_mapBegun.empty() || !m_mapHolds.empty() || m_bInCall; }

    void HoldRenderOver(const LogSite& struPush) { m_vecRenderOvers.push_back(struPush); }
    /// The pushes held, once no start is unanswered; until then nothing.
    std::vector<LogSite> TakeRenderOvers();
    void SetDataOverAside(RunId nRun) { m_nDataOver = nRun; }
    /// The run of the end of data set aside, once no start is unanswered; until then nothing.
    std::optional<RunId> TakeDataOver();

private:
    /// A hold whose `nBefore` lies after another's and not after that one's `nOwn` chose over that one's choice.
    static bool ChoseOver(const Hold& struLater, const Hold& struEarlier)
    {
        return struEarlier.nBefore < struLater.nBefore && struLater.nBefore <= struEarlier.nOwn;
    }
    /// Visits the hold of every start that has begun, whether it has posted its task or not.
    template <class Visit>
    void ForEachHold(Visit&& visit)
    {
        for (auto* pHolds : {&m_mapBegun, &m_mapHolds})
        {
            for (auto& [nKey, struHold] : *pHolds)
            {
                visit(struHold);
            }
        }
    }

    uint64_t m_nChanges = 0;    ///< Counts the changes of the choice, and the holds, which take their keys from it.
    uint64_t m_nLastChange = 0; ///< The count at the last change of the choice.
    uint64_t m_nLatestTakenBefore = 0; ///< The latest `nBefore` of a start that the platform took.
    uint64_t m_nLastBegun = 0;
    std::map<uint64_t, Hold> m_mapBegun; ///< Of the starts that choose, by the key that `Begin` gave.
    std::map<uint64_t, Hold> m_mapHolds; ///< Of the starts that are not answered yet, by their key.
    bool m_bInCall = false;
    int32_t m_iChoosing = 0; ///< Host's starts that choose and have no hold yet.
    /// The hold of the last start that was refused or that a stop overtook, for a start that chose over its choice
    /// before it held its own.
    std::optional<Hold> m_struLastUnplayed;
    /// The pushes that said, while a start was unanswered, that a stream came to the end of its rendering: the stream
    /// that plays once the platform has answered them all.
    std::vector<LogSite> m_vecRenderOvers;
    /// The run of an end of data heard while a start was unanswered: the stream that plays is replaced unless every
    /// such start is refused, by the platform or before it was posted, and it moves on from what plays then, not from
    /// what a start chose.
    std::optional<RunId> m_nDataOver;
};

} // namespace Kelvane
