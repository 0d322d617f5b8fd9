#include "Playback/PlaybackInfo.h"

#include "Frame/Bounds.h"

#include <algorithm>

namespace Kelvane
{
namespace
{

// The settings under which a start carries the start flag.
constexpr int32_t FlaggedStartMode = 4;
constexpr int32_t LeastFlaggedStartValue = 1500;

constexpr double MillisecondsPerSecond = 1000;
constexpr double BytesPerKilobit = 1024.0 / 8;

} // namespace

void CPlaybackInfo::SetByTimeSource(const std::string& strChannelId, uint64_t nDisplayValue,
                                    const PlaybackByTimeParam& struParam)
{
    const norv::NMutexGuard lock(m_mutex);
    m_strChannelId = strChannelId;
    m_nDisplayValue = nDisplayValue;
    m_struByTime = struParam;
    m_strByTimeChannelId = strChannelId;
    m_nByTimeDisplayValue = nDisplayValue;
    m_enumSource = PlaybackSource::ByTime;
}

void CPlaybackInfo::SetByFileSource(const std::string& strChannelId, uint64_t nDisplayValue,
                                    const PlaybackFileParam& struParam)
{
    const norv::NMutexGuard lock(m_mutex);
    m_strChannelId = strChannelId;
    m_nDisplayValue = nDisplayValue;
    m_struByFile = struParam;
    m_enumSource = PlaybackSource::ByFile;
}

void CPlaybackInfo::SetLocalFileSource(uint64_t nDisplayValue, const LocalPlaybackParam& struParam)
{
    const norv::NMutexGuard lock(m_mutex);
    m_nDisplayValue = nDisplayValue;
    m_struLocalFile = struParam;
    m_enumSource = PlaybackSource::LocalFile;
}

void CPlaybackInfo::SetByFileRange(int64_t tBeginTime, int64_t tEndTime)
{
    const norv::NMutexGuard lock(m_mutex);
    m_struByFile.tBeginTime = tBeginTime;
    m_struByFile.tEndTime = tEndTime;
}

int32_t CPlaybackInfo::GetRecordSource() const
{
    return GetRecordSource(GetSource());
}

int32_t CPlaybackInfo::GetRecordSource(PlaybackSource enumSource) const
{
    const norv::NMutexGuard lock(m_mutex);
    if (enumSource == PlaybackSource::LocalFile)
    {
        return RecordSource::Center;
    }
    return enumSource == PlaybackSource::ByTime ? m_struByTime.iRecordSource : m_struByFile.iRecordSource;
}

void CPlaybackInfo::SetVideoConfig(const Talmer::VideoConfigInfo& struConfig)
{
    namespace Item = Talmer::VideoConfigItem;
    const norv::NMutexGuard lock(m_mutex);
    m_struSettings.iDecodePolicy = struConfig.iDecodePolicy;
    m_struSettings.iCpuUseLimit = struConfig.iCpuUseLimit;
    m_struSettings.bStartFlag =
        struConfig.iStartMode == FlaggedStartMode && struConfig.iStartValue >= LeastFlaggedStartValue;
    m_struSettings.iStreamMode = struConfig.iStreamMode;
    for (const int32_t iItem :
         {Item::CaptureCount, Item::CaptureInterval, Item::Field26, Item::Field27, Item::LargePicAdjustment})
    {
        UpdateVideoConfig(iItem, struConfig);
    }
}

void CPlaybackInfo::UpdateVideoConfig(int32_t iChangedItem, const Talmer::VideoConfigInfo& struConfig)
{
    const norv::NMutexGuard lock(m_mutex);
    switch (iChangedItem)
    {
    case Talmer::VideoConfigItem::CaptureCount:
        m_struSettings.iCaptureCount = struConfig.iCaptureCount;
        break;
    case Talmer::VideoConfigItem::CaptureInterval:
        m_struSettings.iCaptureIntervalMs = TruncateToInt32(struConfig.iCaptureInterval * MillisecondsPerSecond);
        break;
    case Talmer::VideoConfigItem::Field26:
        m_struSettings.iField26 = struConfig.iField26;
        break;
    case Talmer::VideoConfigItem::Field27:
        m_struSettings.bField27 = struConfig.bField27;
        break;
    case Talmer::VideoConfigItem::LargePicAdjustment:
        m_struSettings.iLargePicAdjustment = struConfig.iLargePicAdjustment;
        break;
    default:
        break;
    }
}

void CPlaybackInfo::AddCapture(uint32_t iSequence, bool bContinuous)
{
    const norv::NMutexGuard lock(m_mutex);
    m_mapCaptures.emplace(iSequence, bContinuous);
}

int32_t CPlaybackInfo::RemoveCapture(uint32_t iSequence)
{
    const norv::NMutexGuard lock(m_mutex);
    return static_cast<int32_t>(m_mapCaptures.erase(iSequence));
}

void CPlaybackInfo::SetRecordingStarted()
{
    const norv::NMutexGuard lock(m_mutex);
    m_nRecording = ++m_nLastRecording;
}

void CPlaybackInfo::SetRecordingStopped(RecordingId nRecording)
{
    const norv::NMutexGuard lock(m_mutex);
    if (m_nRecording == nRecording)
    {
        m_nRecording = NoRecording;
    }
}

bool CPlaybackInfo::IsContinuousCapture(uint32_t iSequence) const
{
    const norv::NMutexGuard lock(m_mutex);
    const auto it = m_mapCaptures.find(iSequence);
    return it != m_mapCaptures.end() && it->second;
}

std::vector<uint32_t> CPlaybackInfo::GetContinuousCaptures() const
{
    const norv::NMutexGuard lock(m_mutex);
    std::vector<uint32_t> vecSequences;
    for (const auto& [iSequence, bContinuous] : m_mapCaptures)
    {
        if (bContinuous)
        {
            vecSequences.push_back(iSequence);
        }
    }
    return vecSequences;
}

void CPlaybackInfo::SetAnalyseRuleFlag(uint8_t bEnable)
{
    const norv::NMutexGuard lock(m_mutex);
    m_bAnalyseRules = bEnable;
    if (bEnable == 0)
    {
        m_vecAnalyseRules.clear();
    }
}

bool CPlaybackInfo::HasAnalyseRules() const
{
    const norv::NMutexGuard lock(m_mutex);
    return !m_vecAnalyseRules.empty();
}

void CPlaybackInfo::UpdateBytes(uint32_t iTotal)
{
    const norv::NMutexGuard lock(m_mutex);
    // The count begins again with each stream, and wraps around.
    m_nByteDelta = std::max<int64_t>(iTotal - m_nByteTotal, 0);
    m_nByteTotal = iTotal;
}

double CPlaybackInfo::GetBitRate() const
{
    return static_cast<double>(Read(m_nByteDelta)) / BytesPerKilobit;
}

uint64_t CPlaybackInfo::BeginRightsQuery()
{
    const norv::NMutexGuard lock(m_mutex);
    return ++m_nLastRightsQuery;
}

void CPlaybackInfo::SetChannelRights(uint64_t nQuery, const std::vector<int32_t>& vecFunctionIds)
{
    const norv::NMutexGuard lock(m_mutex);
    if (nQuery < m_nFiledRightsQuery)
    {
        return;
    }
    m_nFiledRightsQuery = nQuery;
    m_setChannelRights.clear();
    for (const int32_t iFunctionId : vecFunctionIds)
    {
        m_setChannelRights.insert(std::to_string(iFunctionId));
    }
}

bool CPlaybackInfo::HasRight(const std::string& strRight) const
{
    const norv::NMutexGuard lock(m_mutex);
    return m_setChannelRights.count(strRight) != 0;
}

bool CPlaybackInfo::RightsEmpty() const
{
    const norv::NMutexGuard lock(m_mutex);
    return m_setChannelRights.empty();
}

} // namespace Kelvane
