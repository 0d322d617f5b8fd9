// Login-state messages, each of which reaches a running playback and the filled caches of locks and tags.

#include "Scene.h"

#include <Brennic/LockMessages.h>
#include <Brennic/PlaybackPush.h>
#include <Brennic/TagMessages.h>

#include <array>
#include <cstdlib>

namespace Kelvane::Fuzz
{
namespace
{

using namespace Brennic;
namespace PushType = PlaybackPushType;

template <class TPayload>
void Push(CScene& scene, CInput& input, int32_t iType, const TPayload& struPayload)
{
    // The payload is lent for the length of this call, and its address is now and then replaced by
    // null.
    scene.host.PushLoginState(iType, input.OrNull(&struPayload));
}

/// Lives as long as the pointer.
std::shared_ptr<void> MakePlaybackBlock(CInput& input, int32_t iType)
{
    if (iType == PushType::Push107)
    {
        const auto pBlock = std::make_shared<Push107Block>();
        input.Fill(pBlock->iValue1, pBlock->iValue2);
        return pBlock;
    }
    if (iType == PushType::Push108)
    {
        // The block gets up to 255 bytes beyond its fixed part and is allocated at exactly that
        // length. The length it states never exceeds this, though it may be smaller or negative,
        // so a read past the end is the plugin's doing.
        const size_t nLength = sizeof(Push108Block) + input.UpTo(255);
        auto* pBlock = static_cast<Push108Block*>(std::calloc(1, nLength));
        pBlock->iLength = input.TrueCount(nLength);
        input.Fill(pBlock->iValue1, pBlock->iValue2, pBlock->iValue3, pBlock->iValue4);
        // Memory from calloc has to go back through free, so the pointer carries that as its
        // deleter.
        return {pBlock, std::free};
    }
    if (iType == PushType::Push111)
    {
        const auto pBlock = std::make_shared<Push111Block>(input.Blank<Push111Block>());
        input.Fill(pBlock->iValue1, pBlock->tBeginTime, pBlock->tEndTime, pBlock->szText);
        return pBlock;
    }
    // The remaining types are sent without a block.
    return nullptr;
}

void PushToPlayback(CScene& scene, CInput& input, int32_t iSession)
{
    constexpr std::array Types{PushType::RightsChanged, PushType::Push107, PushType::Push108,    PushType::OnceNotify,
                               PushType::Push111,       PushType::Push112, PushType::RenderOver, PushType::Push164,
                               PushType::Push206,       PushType::Push336, PushType::Push337,    PushType::Offline};
    const int32_t iType = Types[input.UpTo(Types.size() - 1)];
    const std::shared_ptr<void> pBlock = MakePlaybackBlock(input, iType);
    // The session is mostly the playback's own id, so that the message reaches it. The braces are
    // evaluated from left to right, which fixes the order in which the input is drawn. The shared
    // pointer holds the block until the push is over.
    PlaybackPush struPush{input.Code({iSession}), {}, input.OrNull(pBlock.get()), 0, {}};
    input.Fill(struPush.iValue);
    Push(scene, input, iType, struPush);
}

void PushLockMade(CScene& scene, CInput& input)
{
    // Blank also sets the bytes that no field below covers. With its '7' filling, a text without a
    // NUL runs on into whatever follows it.
    auto lock = input.Blank<LockMadePayload>();
    input.Fill(lock.iLockType, lock.iRefId, lock.szChannelId, lock.szBeginTime, lock.szEndTime, lock.szStampTime,
               lock.szShortText, lock.szLongText, lock.szRemark, lock.szLockId);
    Push(scene, input, LockMessage::Made, lock);
}

void PushLocksRemoved(CScene& scene, CInput& input)
{
    const size_t nIds = input.UpTo(3);
    const auto pIds = std::make_unique<LockIdText[]>(nIds);
    for (size_t i = 0; i < nIds; ++i)
    {
        input.Fill(pIds[i]);
    }
    // The count is at most the number of ids that exist, but may be less or negative, and the
    // array may be missing while the count is positive.
    Push(scene, input, LockMessage::Removed, LocksRemovedPayload{input.TrueCount(nIds), {}, input.OrNull(pIds.get())});
}

void PushTagSaved(CScene& scene, CInput& input)
{
    auto tag = input.Blank<TagSavedPayload>();
    // Drawn as a time, so that the tag often falls in or near the range that Run has searched.
    tag.tTagTime = input.Time();
    input.Fill(tag.iTagId, tag.iText1, tag.iValue1, tag.iValue4, tag.szChannelId, tag.szText2, tag.szText3, tag.szText4,
               tag.szText5);
    Push(scene, input, TagMessage::Saved, tag);
}

void PushTagsDeleted(CScene& scene, CInput& input)
{
    const std::vector<int32_t> vecIds = input.Items([&] { return static_cast<int32_t>(input.Number()); });
    Push(scene, input, TagMessage::Deleted,
         TagsDeletedPayload{input.TrueCount(vecIds.size()), {}, input.OrNull(vecIds.data())});
}

/// The payloads of other messages have shapes that the plugin does not know, so it must not read a byte of them.
void PushForeignMessage(CScene& scene, CInput& input)
{
    constexpr std::array Types{-1, 0, 106, 109, 113, 162, 239, 244, 335, 339};
    const auto pNeighbour = std::make_unique<int64_t>();
    // Points just past the only element of a heap allocation, so the pointer is not null, yet
    // reading even one byte through it is out of bounds.
    scene.host.PushLoginState(Types[input.UpTo(Types.size() - 1)], pNeighbour.get() + 1);
}

} // namespace

void Run(const uint8_t* pData, size_t nSize)
{
    CInput input(pData, nSize);
    CScene scene;
    IPlayback& playback = scene.CreatePlayback();
    IRecordLock& lock = scene.CreateLock();
    IRecordTag& tag = scene.CreateTag();
    // Listening begins before the stream starts. The list is a reference that keeps growing while
    // messages are pushed, and it is read at the end.
    const auto& vecEvents = scene.Listen<IPlaybackObserver>(playback);

    scene.StartStream(playback);
    playback.OnceNotifyEnable(true);
    AnswerRowQueries(scene, input);
    // The searches fill the caches before the first message, so that pushes of locks and tags find
    // entries to change.
    lock.QueryRecordLocks({ChannelId, {}, 1, {}, SceneTime, SceneTime + DaySeconds});
    scene.RunAll();
    // This range begins one second after the first one ends, so the two do not overlap.
    lock.QueryRecordLocks({ChannelId, {}, 1, {}, SceneTime + DaySeconds + 1, SceneTime + 2 * DaySeconds, 1});
    tag.SearchRecordTags({{ChannelId}, {}, RecordSource::Center, SceneTime, SceneTime + DaySeconds, {}});
    scene.RunAll();

    constexpr std::array OtherPushes{PushLockMade, PushLocksRemoved, PushTagSaved, PushTagsDeleted, PushForeignMessage};
    while (input.HasMore())
    {
        // Draws 0 to 6: 0 to 4 choose from the table, while 5 and 6 both go to the playback, which
        // so gets two draws in seven.
        if (const size_t nPush = input.UpTo(OtherPushes.size() + 1); nPush < OtherPushes.size())
        {
            OtherPushes[nPush](scene, input);
        }
        else
        {
            PushToPlayback(scene, input, playback.GetObjectId());
        }
        // The payload is gone by now, and so a task that kept a pointer into it is caught.
        scene.RunAll();
        // Checked after every message, so that a broken cache is found next to the push that broke
        // it.
        CheckCache(lock);
        CheckCache(tag);
    }
    for (const IPlaybackObserver::Param& struEvent : vecEvents)
    {
        // A text longer than its field would mean that the plugin had read on past a field without
        // a NUL.
        RequireWithin(sizeof(Push111Block::szText), struEvent.strText);
    }
}

} // namespace Kelvane::Fuzz
