#pragma once

// A tag marks a moment of a channel's recording. Times are seconds on the timeline of the channel's device. The
// numbered fields are a matter between the host and the platform: the plugin only carries them.

#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace Kelvane
{

namespace RecordTagOperation
{
constexpr int32_t None = 0; ///< Tags in the cache.
constexpr int32_t Add = 1;
constexpr int32_t Modify = 2;
constexpr int32_t Delete = 3; ///< Notifications only.
} // namespace RecordTagOperation

namespace RecordTagKind
{
constexpr int32_t OwnResult = 0;       ///< The outcome of a save or deletion.
constexpr int32_t ChannelAnswered = 1; ///< One channel's group is in the cache.
constexpr int32_t SearchFinished = 2;  ///< Every channel's is.
constexpr int32_t Push = 3;            ///< A tag was saved (`Add`) or deleted elsewhere.
} // namespace RecordTagKind

struct RecordTagInfo
{
    int32_t iTagId = 0;
    int64_t tTagTime = 0;    ///< A pushed tag has the time as the platform gave it, not converted.
    int64_t iTagSpare = 0;   ///< The host's own: never sent or filled.
    std::string strTagText1; ///< From the platform; a save does not send it.
    int64_t iTagValue1 = 0;  ///< Likewise.
    int64_t iTagValue2 = 5;  ///< Notifications and pushed tags always have the default.
    int64_t iTagValue3 = 10; ///< Likewise.
    int32_t iOperation = RecordTagOperation::None;
    int32_t iTagValue4 = 0;
    std::string strChannelId;
    // The user's words go in these three, the only texts that a save sends; which means what is the platform's.
    // `examples/host` names a tag in `strTagText2`.
    /// A save sends at most 255 bytes (whole characters). A push from elsewhere brings at most 64, as the platform cut
    /// them: perhaps inside a character.
    std::string strTagText2;
    std::string strTagText3; ///< A save sends at most 255 bytes (whole characters).
    std::string strTagText4; ///< A save sends at most 1279 bytes (whole characters).
    std::string strTagText5; ///< From the platform; a save does not send it.
    int32_t iSdkHandle = -1; ///< Set in the cache only.
};

/// What a search found for one channel.
struct RecordTagGroup
{
    int32_t iResult = ResultCode::TagQueryFailed; ///< Or `Ok`, or `NoTag`. Later changes leave it as it is.
    int32_t iCount = 0;
    std::string strChannelId;
    std::vector<RecordTagInfo> vecRecordTags;
};

/// The cache: what the latest search found.
struct RecordTagGroups
{
    int32_t iSource = 0; ///< The `RecordSource` that was asked for.
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    std::vector<RecordTagGroup> vecRecordTagGroups; ///< In the order the answers came.
    uint8_t bAllTime = 0;                           ///< 1: an answer came, and the search was open at both ends.
};

struct RecordTagQueryParam
{
    std::vector<std::string> vecChannelIds;
    std::string strCondition1;
    int32_t iSource = RecordSource::Automatic; ///< An automatic search asks only the source that the settings choose.
    int64_t tBeginTime = 0;                    ///< `OpenTime` at either end asks for all time.
    int64_t tEndTime = 0;
    std::string strCondition2;
    /// Not 0: the range is widened to take in the one that the last search stored, if any; an end that is
    /// `OpenTime` in either stays open.
    uint8_t bAppend = 0;
};

struct RecordTagRef
{
    int32_t iTagId = 0;
    std::string strChannelId;
};

class IRecordTagObserver
{
public:
    struct Param
    {
        int32_t iObjectHandle = 0;
        int32_t iKind = RecordTagKind::OwnResult;
        int32_t iResult = 0;             ///< `OwnResult`: the platform's. `ChannelAnswered`: the group's.
        std::string strChannelId;        ///< `ChannelAnswered` only.
        int32_t iQueryId = 0;            ///< `ChannelAnswered` and `SearchFinished`: the number that
                                         ///< `SearchRecordTags` gave, as `int32_t`.
        RecordTagInfo struRecordTagInfo; ///< `OwnResult` and `Push`: the tag, and what was done with it.
        int32_t iSdkHandle = 0;
    };

    virtual void Notify(const Param& struParam) = 0;

protected:
    ~IRecordTagObserver() = default;
};

/// Saves, deletes and finds tags. Any thread may call it, but no call may begin while or after it is destroyed; one
/// that is running then ends safely. Saving and searching need the host's group manager.
///
/// The cache holds the answers to the latest search. Its groups follow the object's own changes and the platform's
/// pushes, each before it is notified.
class IRecordTag
{
public:
    /// Not for the host: give the object back to the resource manager.
    virtual ~IRecordTag() = default;

    /// The id in this object's notifications.
    virtual int32_t GetObjectId() = 0;

    /// Saves a tag whose operation is `Add` or `Modify`. Gives 0 when an `OwnResult` follows, which no later search
    /// prevents; it has the platform's id of the tag, or 0 after a failure. Gives -1 for any other operation, and
    /// without a group manager. A destroy of the object drops the saves and deletions that are still queued, and
    /// nothing is notified: wait for the `OwnResult` of a change that matters before destroying.
    /// The tag's time is first held to the times a recording can have (RecordFile.h): that is the time saved, cached
    /// and notified.
    virtual int32_t OperateRecordTag(const RecordTagInfo& struTag) = 0;

    /// Deletes the tags in one platform call, and gives 0. An `OwnResult` follows for each, which no later search
    /// prevents.
    virtual int32_t RemoveRecordTags(const std::list<RecordTagRef>& lstTags) = 0;

    /// Empties the cache and gives the search's number, from 1. Earlier searches, and pushes that still wait, are no
    /// longer notified. A `ChannelAnswered` follows for each channel, then `SearchFinished`; nothing follows without
    /// a channel or without a group manager. The range is held to the times a recording can have (RecordFile.h). One
    /// whose begin is after its end, neither being `OpenTime`, is not asked of the platform: each channel is answered
    /// as failed, with `TagQueryFailed`. One that lies wholly outside those times is not asked either: each channel
    /// is answered with `NoTag`. They are judged in that order: `OpenTime` at either end first, then a reversed range,
    /// then one outside. A moment [t, t] is a range like any other: it finds the tags at t, and outside those times,
    /// as [INT64_MAX, INT64_MAX], `NoTag`.
    virtual uint32_t SearchRecordTags(const RecordTagQueryParam& struParam) = 0;

    /// Copies the first cached tag with that id. False when there is none.
    virtual bool GetRecordTagInfo(int32_t iTagId, RecordTagInfo& struTag) = 0;

    /// With an empty channel id, copies the whole cache. Otherwise appends the channel's group and copies the other
    /// fields, or gives false when the channel has no group.
    virtual bool GetRecordTagGroups(const std::string& strChannelId, RecordTagGroups& struGroups) = 0;

    /// Two flags that are kept for the host, 0 and 1 at first. Setting them gives true.
    virtual bool SetRecordTagOptions(uint8_t bOption1, uint8_t bOption2) = 0;
    virtual void GetRecordTagOptions(uint8_t& bOption1, uint8_t& bOption2) = 0;

    /// The observer is borrowed until it is unregistered or this object is destroyed. False for null.
    virtual bool RegisterObserver(IRecordTagObserver* pObserver) = 0;
    /// Gives true, also for an observer that is not registered.
    virtual bool UnRegisterObserver(IRecordTagObserver* pObserver) = 0;
};

} // namespace Kelvane
