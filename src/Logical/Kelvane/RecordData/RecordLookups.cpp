#include "RecordData/RecordLookups.h"

#include "Frame/Bounds.h"

#include <boost/smart_ptr/make_shared_object.hpp>

#include <algorithm>
#include <utility>

namespace Kelvane
{
namespace
{

RecordFileSet CopyFileSet(const SharedFileSet& struSet)
{
    RecordFileSet struCopy = struSet.struHead;
    for (const SharedChannel& pChannel : struSet.vecChannels)
    {
        struCopy.vecAllRecordFiles.push_back(*pChannel);
    }
    return struCopy;
}

} // namespace

SharedFileSet ShareFileSet(RecordFileSet struSet)
{
    std::vector<SharedChannel> vecChannels;
    for (ChannelRecordFiles& struChannel : std::exchange(struSet.vecAllRecordFiles, {}))
    {
        vecChannels.push_back(boost::make_shared<ChannelRecordFiles>(std::move(struChannel)));
    }
    return {std::move(struSet), std::move(vecChannels)};
}

std::optional<FoundRecord> FindRecordInRange(const SharedFileSet& struSet, uint32_t tBeginTime, uint32_t tEndTime,
                                             std::optional<uint32_t> iStreamType)
{
    return FindRecord(struSet,
                      [&](const RecordFileInfo& struFile)
                      {
                          return static_cast<uint32_t>(struFile.tBeginTime) <= tEndTime &&
                                 static_cast<uint32_t>(struFile.tEndTime) >= tBeginTime &&
                                 (!iStreamType || iStreamType == static_cast<uint32_t>(struFile.iStreamType));
                      });
}

std::optional<FoundRecord> FindNearestRecord(const SharedFileSet& struSet, uint64_t tTime, bool bBefore)
{
    std::optional<FoundRecord> struNearest;
    uint64_t nLeastDistance = tTime; // This also rules out every time below 1.
    for (const SharedChannel& pChannel : struSet.vecChannels)
    {
        for (const RecordFileInfo& struFile : pChannel->vecVeskRecFiles)
        {
            const auto tEdge =
                static_cast<uint64_t>(std::max<int64_t>(bBefore ? struFile.tEndTime : struFile.tBeginTime, 0));
            const uint64_t nDistance = std::max(tEdge, tTime) - std::min(tEdge, tTime);
            if (nDistance < nLeastDistance && (!bBefore || tEdge <= tTime))
            {
                nLeastDistance = nDistance;
                struNearest = {pChannel.get(), &struFile};
            }
        }
    }
    return struNearest;
}

void HandOutRecord(const FoundRecord& struFound, int64_t tBeginTime, int64_t tEndTime, RecordFileSet& struOut)
{
    struOut.iSetCount = 1;
    struOut.tBeginTime = tBeginTime;
    struOut.tEndTime = tEndTime;
    struOut.iRecordSource = struFound.pFile->iRecordSource;
    struOut.iStreamType = struFound.pFile->iStreamType;
    struOut.vecAllRecordFiles.emplace_back();

    ChannelRecordFiles& struFirst = struOut.vecAllRecordFiles.front();
    struFirst.strChannelId = struFound.pChannel->strChannelId;
    struFirst.nValue1 = struFound.pChannel->nValue1;
    struFirst.vecVeskRecFiles.push_back(*struFound.pFile);
}

bool HandOutChannel(const SharedFileSet& struSet, std::string ChannelRecordFiles::*pKey, const std::string& strKey,
                    RecordFileSet& struOut)
{
    if (strKey.empty())
    {
        struOut = CopyFileSet(struSet);
        return true;
    }
    const RecordFileSet& struHead = struSet.struHead;
    const CBoundedArray counted(struSet.vecChannels.data(), struHead.iSetCount,
                                static_cast<int64_t>(struSet.vecChannels.size()));
    const auto it = std::find_if(counted.begin(), counted.end(),
                                 [&](const SharedChannel& pChannel) { return (*pChannel).*pKey == strKey; });
    if (it == counted.end())
    {
        return false;
    }
    struOut.iSetCount = 1;
    struOut.tBeginTime = struHead.tBeginTime;
    struOut.tEndTime = struHead.tEndTime;
    struOut.iRecordSource = struHead.iRecordSource;
    struOut.iQueryValue = struHead.iQueryValue;
    struOut.iStreamType = struHead.iStreamType;
    struOut.bQueryFlag = struHead.bQueryFlag;
    struOut.vecAllRecordFiles.push_back(**it);
    return true;
}

void AppendAllRecords(const SharedFileSet& struSet, std::vector<RecordFileInfo>& vecFiles)
{
    for (const SharedChannel& pChannel : struSet.vecChannels)
    {
        vecFiles.insert(vecFiles.end(), pChannel->vecVeskRecFiles.begin(), pChannel->vecVeskRecFiles.end());
    }
}

std::vector<int32_t> StreamTypesAt(const SharedFileSet& struSet, int64_t tTime)
{
    std::vector<int32_t> vecTypes;
    for (const SharedChannel& pChannel : struSet.vecChannels)
    {
        for (const RecordFileInfo& struFile : pChannel->vecVeskRecFiles)
        {
            if (struFile.tBeginTime <= tTime && tTime <= struFile.tEndTime)
            {
                vecTypes.push_back(struFile.iStreamType);
            }
        }
    }
    return vecTypes;
}

} // namespace Kelvane
