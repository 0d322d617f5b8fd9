#pragma once

#include "Frame/FeatureObject.h"
#include "Frame/HostManagers.h"
#include "Frame/RequestCounter.h"
#include "RecordTag/TagRequests.h"

#include <boost/thread/mutex.hpp>

#include <atomic>

namespace Kelvane
{

/// The implementation of `IRecordTag`. The host's threads enter it with calls and pushes, the pool's with its tasks.
/// The cache mutex comes before the task queue's, and is never held across a platform call.
class CRecordTag final : public Brennic::ILoginManagerObserver, public CPostingObject<CRecordTag, IRecordTagObserver>
{
public:
    CRecordTag(int32_t iObjectHandle, int32_t iSdkHandle);

    int32_t Init(const ResourceManagerList& vecManagers);
    int32_t UnInit();

    int32_t OperateRecordTag(const RecordTagInfo& struTag);
    int32_t RemoveRecordTags(const std::list<RecordTagRef>& lstTags);
    uint32_t SearchRecordTags(const RecordTagQueryParam& struParam);
    bool GetRecordTagInfo(int32_t iTagId, RecordTagInfo& struTag);
    bool GetRecordTagGroups(const std::string& strChannelId, RecordTagGroups& struGroups);
    bool SetRecordTagOptions(uint8_t bOption1, uint8_t bOption2);
    void GetRecordTagOptions(uint8_t& bOption1, uint8_t& bOption2) const;

    void NotifyLoginState(const Brennic::LoginStateMessage* pMessage) override;

private:
    Param MakeParam(int32_t iKind, int32_t iResult) const;

    // Searches.
    TagQueryRecordTagsReq BeginSearch(const RecordTagQueryParam& struParam);
    void AddQueryRecordTagsToMessageLoopForPlayBackRestSDK(const TagQueryRecordTagsReq& struReq);
    void QueryRecordTagsMessageLoopCallbackForSDK(const TagQueryRecordTagsReq& struReq,
                                                  const Dorvik::Device_Info& struDevice);
    int32_t TagQueryRecordTags(const TagQueryRecordTagsReq& struReq, std::vector<RecordTagInfo>& vecTags,
                               const Dorvik::Device_Info& struDevice) const;
    void HandleQueryRecordTagsResponce(int32_t iResult, const TagQueryRecordTagsReq& struReq,
                                       std::vector<RecordTagInfo> vecTags);
    void NotifySearch(int32_t iKind, uint32_t iQueryId, int32_t iResult, const std::string& strChannelId);

    // Saves. The first says whether it posted.
    bool AddSaveRecordTagToMessageLoopForPlayBackRestSDK(const TagSaveRecordTagReq& struReq);
    void AddSaveRecordTagByPushToMessageLoopForPlayBackRestSDK(const TagSaveRecordTagReq& struReq);
    void SaveRecordTagMessageLoopCallbackForSDK(const TagSaveRecordTagReq& struReq,
                                                const Dorvik::Device_Info& struDevice);
    void SaveRecordTagByPushMessageLoopCallbackForSDK(const TagSaveRecordTagReq& struReq);
    int32_t TagSaveRecordTag(const TagSaveRecordTagReq& struReq, int32_t& iTagId,
                             const Dorvik::Device_Info& struDevice) const;
    void HandleSaveRecordTagResponce(int32_t iResult, const TagSaveRecordTagReq& struReq, int32_t iTagId,
                                     TagOrigin enumOrigin);

    // Deletions.
    void AddDelRecordTagToMessageLoopForPlayBackRestSDK(const TagDeleteRecordTagReq& struReq);
    void AddDelRecordTagByPushToMessageLoopForPlayBackRestSDK(const TagDeleteRecordTagReq& struReq);
    void DelRecordTagMessageLoopCallbackForSDK(const TagDeleteRecordTagReq& struReq);
    void DelRecordTagByPushMessageLoopCallbackForSDK(const TagDeleteRecordTagReq& struReq);
    int32_t TagDelRecordTag(const TagDeleteRecordTagReq& struReq) const;
    void HandleDelRecordTagResponce(int32_t iResult, const TagDeleteRecordTagReq& struReq, TagOrigin enumOrigin);

    // Both kinds of change.
    void UpdateRecordTagCache(const RecordTagInfo& struTag, int32_t iOperation, TagOrigin enumOrigin);
    void NotifyChange(int32_t iResult, RecordTagInfo struTag, TagOrigin enumOrigin);

    const int32_t m_iSdkHandle;
    Brennic::IUserManager* m_pUserManager = nullptr; ///< For Init and UnInit only.
    CBorrowed<Dorvik::IGroupManager> m_pGroupManager;
    CBorrowed<Talmer::ILocalConfig> m_pLocalConfig;

    boost::mutex m_mutexTagCache;
    // Guarded by m_mutexTagCache.
    RecordTagGroups m_struTagCache;
    bool m_bRangeStored = false; ///< Whether a search has stored its range, which a widening one takes in.
    int32_t m_iPendingChannels = 0;
    CRequestCounter m_atomQueryId;

    std::atomic<uint8_t> m_bTagOption1{0};
    std::atomic<uint8_t> m_bTagOption2{1};
};

} // namespace Kelvane
