#include "Rows.h"
#include "Shared.h"

#include <Brennic/TagMessages.h>
#include <StandIn/Tags.h>
#include <ZORVA/RecordTag.h>

#include <sstream>

namespace StandIn
{
namespace
{

CTags& Tags()
{
    return CPlatform::Current().Service<CTags>();
}

template <class TRecord>
TRecord Describe(const Tag& struTag)
{
    TRecord struRecord{};
    struRecord.iTagId = struTag.iId;
    struRecord.tTagTime = struTag.tTagTime;
    struRecord.iValue1 = struTag.iValue1;
    struRecord.iValue4 = struTag.iValue4;
    PutText(struRecord.szChannelId, struTag.strChannelId);
    PutText(struRecord.szText2, struTag.strText2);
    PutText(struRecord.szText3, struTag.strText3);
    PutText(struRecord.szText4, struTag.strText4);
    PutText(struRecord.szText5, struTag.strText5);
    return struRecord;
}

TagRow MakeRow(const Tag& struTag)
{
    auto struRow = Describe<TagRow>(struTag);
    PutText(struRow.szText1, std::to_string(struTag.iText1));
    struRow.iValue2 = struTag.iValue2;
    struRow.iValue3 = struTag.iValue3;
    return struRow;
}

Brennic::TagSavedPayload MakePayload(const Tag& struTag)
{
    auto struPayload = Describe<Brennic::TagSavedPayload>(struTag);
    struPayload.iText1 = struTag.iText1;
    return struPayload;
}

int32_t Add(const TagAddRecord& struRecord, char* szTagId, int32_t iTagIdSize)
{
    Tag struTag{struRecord.szChannelId, struRecord.tTagTime, struRecord.szText2, struRecord.szText3,
                struRecord.szText4};
    struTag.iValue2 = struRecord.iValue2;
    struTag.iValue3 = struRecord.iValue3;
    struTag.iValue4 = struRecord.iValue4;
    struTag.iId = struRecord.iTagId;
    norv::NStr::itoa(szTagId, static_cast<size_t>(iTagIdSize), Tags().Save(struTag));
    return ZORVA_OK;
}

int32_t Query(const TagQueryRecord& struQuery, TagQueryAnswer*& pAnswer)
{
    const auto isAsked = [&](const Tag& struTag)
    { return AsksFor(struQuery, struTag.strChannelId, struTag.tTagTime, struTag.tTagTime); };
    pAnswer = AllocateRows(Tags().Find(isAsked), MakeRow);
    return ZORVA_OK;
}

int32_t Delete(const char* szTagIds)
{
    std::istringstream ids(szTagIds);
    for (std::string strId; std::getline(ids, strId, *ZORVA_TAG_ID_SEPARATOR);)
    {
        Tags().Remove({norv::NStr::atoi(strId.c_str())});
    }
    return ZORVA_OK;
}

} // namespace

int32_t CTags::SaveElsewhere(Tag struTag)
{
    struTag.iId = Save(struTag);
    PushLater(Brennic::TagMessage::Saved, [struTag] { return MakePayload(struTag); });
    return struTag.iId;
}

void CTags::RemoveElsewhere(const std::vector<int32_t>& vecIds)
{
    Remove(vecIds);
    PushLater(Brennic::TagMessage::Deleted,
              [vecIds] {
                  return Brennic::TagsDeletedPayload{static_cast<int32_t>(vecIds.size()), {}, vecIds.data()};
              });
}

} // namespace StandIn

using namespace StandIn;

int32_t ZORVA_AddRecordTag(int32_t iSdkHandle, const TagAddRecord* pRecord, char* szTagId, int32_t iTagIdSize)
{
    return CPlatform::Serve(
        __func__, [&] { return Add(*pRecord, szTagId, iTagIdSize); }, iSdkHandle, pRecord, szTagId, iTagIdSize);
}

int32_t ZORVA_QueryRecordTag(int32_t iSdkHandle, const TagQueryRecord* pRecord, TagQueryAnswer** ppAnswer,
                             int32_t iReserved)
{
    return CPlatform::Serve(
        __func__, [&] { return Query(*pRecord, *ppAnswer); }, iSdkHandle, pRecord, ppAnswer, iReserved);
}

int32_t ZORVA_DelRecordTag(int32_t iSdkHandle, const char* szTagIds, int32_t iReserved)
{
    return CPlatform::Serve(
        __func__, [&] { return Delete(szTagIds); }, iSdkHandle, szTagIds, iReserved);
}
