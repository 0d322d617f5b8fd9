// What the platform's server tells a session through the host's login-state notifications.

#include "Playback/Playback.h"

#include "Frame/Text.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace Kelvane
{
namespace
{

namespace PushType = Brennic::PlaybackPushType;

/// Other messages have payloads of other shapes, which must not be read.
bool HasPlaybackPush(const Brennic::LoginStateMessage& struMessage)
{
    constexpr int32_t Types[] = {PushType::Push107, PushType::Push108,    PushType::OnceNotify, PushType::Push111,
                                 PushType::Push112, PushType::RenderOver, PushType::Push164,    PushType::Push206,
                                 PushType::Push336, PushType::Push337,    PushType::Offline};
    return struMessage.pPayload != nullptr && std::count(std::begin(Types), std::end(Types), struMessage.iType) != 0;
}

void CopyBlock(const Brennic::Push108Block& struBlock, IPlaybackObserver::Param& struParam)
{
    struParam.iDataHeader1 = struBlock.iLength;
    struParam.iDataHeader2 = struBlock.iValue1;
    struParam.iDataHeader3 = struBlock.iValue2;
    struParam.iDataHeader4 = struBlock.iValue3;
    struParam.iDataHeader5 = struBlock.iValue4;
    const auto nLength = static_cast<size_t>(std::max(struBlock.iLength, 0));
    if (char* pCopy = nLength > 0 ? new (std::nothrow) char[nLength] : nullptr)
    {
        struParam.pData.reset(pCopy);
        std::copy_n(reinterpret_cast<const char*>(&struBlock), nLength, pCopy);
    }
}

} // namespace

bool CPlayback::OnceNotifyEnable(bool bEnable)
{
    m_iOnceNotify.Set(bEnable ? 1 : 0);
    return true;
}

void CPlayback::NotifyLoginState(const Brennic::LoginStateMessage* pMessage)
{
    if (pMessage == nullptr)
    {
        return;
    }
    const auto* pPush = static_cast<const Brennic::PlaybackPush*>(pMessage->pPayload);
    if (pMessage->iType == PushType::RightsChanged)
    {
        QueryChannelRightsToMessageLoopForPlayBackRestSDK();
    }
    else if (HasPlaybackPush(*pMessage) && pPush->iMediaSessionId == SessionId())
    {
        HandlePush(KELVANE_HERE, pMessage->iType, *pPush);
    }
}

void CPlayback::HandlePush(const LogSite& struCaller, int32_t iType, const Brennic::PlaybackPush& struPush)
{
    switch (iType)
    {
    case PushType::Push107:
        NotifyPush107(static_cast<const Brennic::Push107Block*>(struPush.pData));
        break;
    case PushType::Push108:
        NotifyPush108(static_cast<const Brennic::Push108Block*>(struPush.pData));
        break;
    case PushType::OnceNotify:
        if (m_iOnceNotify.CompareAndSet(1, 0))
        {
            AddToMessageLoopForUI(MakeParam(ResultCode::Ok, PlaybackEvent::OnceNotify));
        }
        break;
    case PushType::Push111:
        NotifyPush111(static_cast<const Brennic::Push111Block*>(struPush.pData));
        break;
    case PushType::Push112:
        NotifyPush112();
        break;
    case PushType::RenderOver:
        HandleRenderOver(struCaller);
        break;
    case PushType::Push164:
        AddToMessageLoopForUI(MakeParam(ResultCode::Ok, PlaybackEvent::Push164));
        QueryChannelRightsToMessageLoopForPlayBackRestSDK();
        break;
    case PushType::Push206:
        AddToMessageLoopForUI(MakeParam(ResultCode::Ok, PlaybackEvent::Push206));
        break;
    case PushType::Push336:
        AddToMessageLoopForUI(MakeParam(NoResult, PlaybackEvent::Push336));
        break;
    case PushType::Push337:
        NotifyPush337(struPush.iValue);
        break;
    case PushType::Offline:
        PostToStream(m_nStreamRun, &CPlayback::DealOfflineMessageLoopCallbackForSDK);
        break;
    }
}

void CPlayback::HandleRenderOver(const LogSite& struCaller)
{
    {
        const norv::NMutexGuard lock(m_mutexRecordList);
        // Whether this is the end of the stream that plays is known only once the platform has answered every start
        // that is on its way to it.
        if (AnyStartUnanswered())
        {
            m_startChoices.HoldRenderOver(struCaller);
            return;
        }
        if (HasMoreToPlay())
        {
            KELVANE_LOG_AT(struCaller, Error, "file not is end");
            return;
        }
        KELVANE_LOG_AT(struCaller, Info, "kelvane STATE_PLAYBACK_RENDER_OVER");
        if (!m_bRenderOver)
        {
            return;
        }
    }
    AddToMessageLoopForUI(MakeParam(ResultCode::Ok, PlaybackEvent::RenderOver));
}

void CPlayback::NotifyPush107(const Brennic::Push107Block* pBlock)
{
    if (pBlock == nullptr)
    {
        return;
    }
    Param struParam = MakeParam(NoResult, PlaybackEvent::Push107);
    struParam.iValue3 = pBlock->iValue1;
    struParam.iValue4 = pBlock->iValue2;
    AddToMessageLoopForUI(std::move(struParam));
}

void CPlayback::NotifyPush108(const Brennic::Push108Block* pBlock)
{
    Param struParam = MakeParam(ResultCode::Ok, PlaybackEvent::Push108);
    struParam.iSdkHandle = m_iSdkHandle;
    struParam.strChannelId = m_pInfo->GetChannelId();
    if (pBlock != nullptr)
    {
        CopyBlock(*pBlock, struParam);
    }
    AddToMessageLoopForUI(std::move(struParam));
}

void CPlayback::NotifyPush111(const Brennic::Push111Block* pBlock)
{
    if (pBlock == nullptr)
    {
        return;
    }
    Param struParam;
    struParam.iEvent = PlaybackEvent::Push111;
    struParam.iPushObjectHandle = m_iObjectHandle;
    struParam.strChannelId = m_pInfo->GetChannelId();
    struParam.iValue = pBlock->iValue1;
    struParam.tBeginTime = pBlock->tBeginTime;
    struParam.tEndTime = pBlock->tEndTime;
    struParam.strText = ReadText(pBlock->szText);
    struParam.iValue2 = pBlock->iValue2;
    AddToMessageLoopForUI(std::move(struParam));
}

void CPlayback::NotifyPush112()
{
    Param struParam;
    struParam.iEvent = PlaybackEvent::Push112;
    AddToMessageLoopForUI(std::move(struParam));
}

void CPlayback::NotifyPush337(int32_t iValue)
{
    Param struParam = MakeParam(NoResult, PlaybackEvent::Push337);
    struParam.iValue3 = iValue;
    AddToMessageLoopForUI(std::move(struParam));
}

} // namespace Kelvane
