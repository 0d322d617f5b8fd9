#pragma once

#include "Playback/RecordLists.h"

#include <Kelvane/PlaybackDisplay.h>
#include <Kelvane/PlaybackRequests.h>
#include <Talmer/ConfigInfo.h>
#include <norv/NMutex.h>

#include <boost/smart_ptr/enable_shared_from_this.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Kelvane
{

enum class PlaybackSource : int32_t
{
    ByTime = 0,
    ByFile = 1,
    LocalFile = 2,
};

/// What a playback keeps of the host's video settings.
struct PlaybackSettings
{
    int32_t iCaptureCount = 0;
    int32_t iCaptureIntervalMs = 0;
    int32_t iLargePicAdjustment = 0;
    int32_t iDecodePolicy = 0;
    int32_t iCpuUseLimit = 0;
    uint8_t bStartFlag = 0;
    int32_t iStreamMode = 0;

    // Kept for the host; nothing depends on them.
    int32_t iField26 = 0;
    uint8_t bField27 = 0;
    int32_t iFileStorageField9 = 0;
};

/// Numbers the local recordings of a playback.
using RecordingId = uint64_t;
constexpr RecordingId NoRecording = 0;

/// The state that a playback's threads share. Each accessor is atomic, and its lock is a leaf.
class CPlaybackInfo : public boost::enable_shared_from_this<CPlaybackInfo>
{
public:
    explicit CPlaybackInfo(int32_t iSessionId) : m_iSessionId(iSessionId) {}

    int32_t GetSessionId() const { return m_iSessionId; }

    // What to play.
    void SetByTimeSource(const std::string& strChannelId, uint64_t nDisplayValue, const PlaybackByTimeParam& struParam);
    void SetByFileSource(const std::string& strChannelId, uint64_t nDisplayValue, const PlaybackFileParam& struParam);
    void SetLocalFileSource(uint64_t nDisplayValue, const LocalPlaybackParam& struParam);
    void SetByFileRange(int64_t tBeginTime, int64_t tEndTime);
    void SetPlayTime(int64_t tPlayTime) { Write(m_struByTime.tPlayTime, tPlayTime); }
    void SetBackPlay(uint8_t bBackPlay) { Write(m_struByTime.bBackPlay, bBackPlay); }
    std::string GetChannelId() const { return Read(m_strChannelId); }
    /// The channel and the display value that were set with the by-time request, which a file or a local file set
    /// later does not change.
    std::string GetByTimeChannelId() const { return Read(m_strByTimeChannelId); }
    uint64_t GetByTimeDisplayValue() const { return Read(m_nByTimeDisplayValue); }
    uint64_t GetDisplayValue() const { return Read(m_nDisplayValue); }
    PlaybackSource GetSource() const { return Read(m_enumSource); }
    /// A local file counts as central storage.
    int32_t GetRecordSource() const;
    /// The same for a stream of that kind, which need not be the one the host has set.
    int32_t GetRecordSource(PlaybackSource enumSource) const;
    PlaybackByTimeParam GetByTimeParam() const { return Read(m_struByTime); }
    PlaybackFileParam GetByFileParam() const { return Read(m_struByFile); }
    LocalPlaybackParam GetLocalFileParam() const { return Read(m_struLocalFile); }
    void SetPlayPosition(PlayPosition struPosition) { Write(m_struPosition, struPosition); }
    PlayPosition GetPlayPosition() const { return Read(m_struPosition); }

    // The host's settings.
    void SetVideoConfig(const Talmer::VideoConfigInfo& struConfig);
    /// Takes over one `Talmer::VideoConfigItem`. The settings that have no item count only at creation.
    void UpdateVideoConfig(int32_t iChangedItem, const Talmer::VideoConfigInfo& struConfig);
    void SetFileStorageField9(int32_t iValue) { Write(m_struSettings.iFileStorageField9, iValue); }
    PlaybackSettings GetSettings() const { return Read(m_struSettings); }
    void SetDecodeZero() { Write(m_bDecodeZero, true); }
    bool IsDecodeZero() const { return Read(m_bDecodeZero); }

    // Captures that still have a result to come.
    /// A sequence that is listed already keeps its flag.
    void AddCapture(uint32_t iSequence, bool bContinuous);
    /// 1 when the sequence was listed, otherwise 0.
    int32_t RemoveCapture(uint32_t iSequence);
    void ClearCaptures() { Write(m_mapCaptures, {}); }
    bool IsContinuousCapture(uint32_t iSequence) const;
    /// In ascending order.
    std::vector<uint32_t> GetContinuousCaptures() const;

    // The local recording. Each that the platform begins has a number of its own, so that a stop which read one
    // cannot forget another that was begun while the platform was stopping.
    void SetRecordingStarted();
    /// The recording that runs, or `NoRecording`.
    RecordingId GetRecording() const { return Read(m_nRecording); }
    /// Forgets the recording, unless another has begun since it was read.
    void SetRecordingStopped(RecordingId nRecording);
    bool IsRecording() const { return GetRecording() != NoRecording; }

    // Intelligent video.
    void SetCrowdDensity(uint8_t bEnable) { Write(m_bCrowdDensity, bEnable); }
    uint8_t GetCrowdDensity() const { return Read(m_bCrowdDensity); }
    void SetCarCrowd(uint8_t bEnable) { Write(m_bCarCrowd, bEnable); }
    uint8_t GetCarCrowd() const { return Read(m_bCarCrowd); }
    void SetIvseState(const VideoIvseState& struState) { Write(m_struIvseState, struState); }
    VideoIvseState GetIvseState() const { return Read(m_struIvseState); }
    /// 0 also empties the rules.
    void SetAnalyseRuleFlag(uint8_t bEnable);
    uint8_t GetAnalyseRuleFlag() const { return Read(m_bAnalyseRules); }
    void SetAnalyseRules(std::vector<IvsAnalyseRule> vecRules) { Write(m_vecAnalyseRules, std::move(vecRules)); }
    std::vector<IvsAnalyseRule> GetAnalyseRules() const { return Read(m_vecAnalyseRules); }
    bool HasAnalyseRules() const;

    /// Takes the platform's count of the bytes received so far.
    void UpdateBytes(uint32_t iTotal);
    /// Kilobits between the last two counts.
    double GetBitRate() const;

    /// Numbers a query of the rights. Read its channel afterwards.
    uint64_t BeginRightsQuery();
    /// Replaces the rights with these function ids, unless a later query has been answered already.
    void SetChannelRights(uint64_t nQuery, const std::vector<int32_t>& vecFunctionIds);
    bool HasRight(const std::string& strRight) const;
    bool RightsEmpty() const;

    void SetExtraState(uint32_t iState) { Write(m_iExtraState, iState); }
    uint32_t GetExtraState() const { return Read(m_iExtraState); }
    void SetDst(int32_t iDst) { Write(m_iDst, iDst); }
    int32_t GetDst() const { return Read(m_iDst); }
    void SetRemark(std::string strRemark) { Write(m_strRemark, std::move(strRemark)); }

private:
    template <class T>
    T Read(const T& field) const
    {
        const norv::NMutexGuard lock(m_mutex);
        return field;
    }

    template <class T>
    void Write(T& field, T value)
    {
        const norv::NMutexGuard lock(m_mutex);
        field = std::move(value);
    }

    const int32_t m_iSessionId;

    mutable norv::NMutex m_mutex;
    // Guarded by m_mutex.
    std::string m_strChannelId;
    uint64_t m_nDisplayValue = 0;
    PlaybackSource m_enumSource = PlaybackSource::ByTime;
    PlaybackByTimeParam m_struByTime;
    std::string m_strByTimeChannelId;
    uint64_t m_nByTimeDisplayValue = 0;
    PlaybackFileParam m_struByFile;
    LocalPlaybackParam m_struLocalFile;
    PlayPosition m_struPosition;
    PlaybackSettings m_struSettings;
    bool m_bDecodeZero = false;
    std::map<uint32_t, bool> m_mapCaptures; ///< Whether each sequence is a series.
    RecordingId m_nRecording = NoRecording;
    RecordingId m_nLastRecording = NoRecording;
    uint8_t m_bCrowdDensity = 0;
    uint8_t m_bCarCrowd = 0;
    VideoIvseState m_struIvseState;
    uint8_t m_bAnalyseRules = 0;
    std::vector<IvsAnalyseRule> m_vecAnalyseRules;
    int64_t m_nByteDelta = 0;
    int64_t m_nByteTotal = 0;
    std::set<std::string> m_setChannelRights;
    uint64_t m_nLastRightsQuery = 0;
    uint64_t m_nFiledRightsQuery = 0;
    uint32_t m_iExtraState = 0;
    int32_t m_iDst = -1;
    std::string m_strRemark;
};

} // namespace Kelvane
