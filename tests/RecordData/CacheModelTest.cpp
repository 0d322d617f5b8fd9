// The object shares and defers where the model copies. After any run of changes the two must read the same.

#include "CacheModel.h"
#include "RecordDataTest.h"

#include <deque>
#include <random>
#include <sstream>

namespace Kelvane::Testing
{
namespace
{

// Prints each value followed by a space and ends with a line break, so (1, "a") becomes "1 a " and
// a newline. Both sides of a comparison go through it, which makes a mismatch readable as text.
template <class... TValues>
std::string Line(const TValues&... values)
{
    std::ostringstream text;
    ((text << values << ' '), ...);
    return text.str() + "\n";
}

// A file field that is not printed here is not compared. The key is, so two files with equal times
// that swapped places still show up as a difference.
std::string Text(const std::vector<RecordFileInfo>& vecFiles)
{
    std::string strText;
    for (const RecordFileInfo& f : vecFiles)
    {
        strText += Line("  file", f.iFileKey, f.tBeginTime, f.tEndTime, f.iStreamType, f.iRecordType, f.strChannelId);
    }
    return strText;
}

std::string Text(const RecordFileSet& all)
{
    // The unary plus turns the flag into an int. Streamed as a byte it would come out as a raw
    // character instead of a digit.
    std::string strText = Line(all.iSetCount, all.tBeginTime, all.tEndTime, all.iRecordSource, all.iQueryValue,
                               all.iStreamType, +all.bQueryFlag, all.iAppend);
    for (const ChannelRecordFiles& set : all.vecAllRecordFiles)
    {
        strText += Line(set.strChannelId, set.strSecondKey, set.iResult, set.tLatestEndTime, set.tBeginTime,
                        set.tEndTime, set.nQueryValue) +
                   Text(set.vecVeskRecFiles);
    }
    return strText;
}

// Makes each change to the object under test and to the plain model side by side. The queue of
// pending queries mirrors the tasks waiting in the pool, so that an answer is filed under the
// query it belongs to.
class CacheModelTest : public RecordDataTest
{
protected:
    // Lies past every file: the latest begin is 31 and the longest file 9, so none ends after 40.
    static constexpr int64_t Horizon = 50;

    /// Few values everywhere, so that equal times, repeats and touching records are common.
    template <class T>
    T OneOf(std::initializer_list<T> values)
    {
        // A value that is listed more than once is drawn more often: {1, 1, 10} yields 1 about two
        // times in three. The list must not be empty, since its size is the divisor.
        return values.begin()[random() % values.size()];
    }

    RecordQueryParam AnyQuery()
    {
        RecordQueryParam param = Query(OneOf({1, 1, 10}), OneOf({40, 40, 24}), OneOf({2, 3, 3}));
        param.strChannelId = OneOf({ChannelId, ChannelId, OtherChannelId});
        param.iQueryValue = OneOf({0, 5});
        param.iStreamType = OneOf({1, 2});
        param.bQueryFlag = OneOf<uint8_t>({0, 1});
        return param;
    }

    RecordFileInfo AnyFile(const RecordQueryParam& param)
    {
        RecordFileInfo file;
        // Begins and lengths are picked to collide. A file from 10 to 14 and one from 15 to 24 lie
        // one second apart, two files may begin together, and a length of 0 gives a file of a
        // single moment.
        file.tBeginTime = OneOf({5, 10, 10, 15, 20, 31});
        file.tEndTime = file.tBeginTime + OneOf({0, 3, 4, 4, 9});
        file.iStreamType = OneOf({1, 1, 1, 2, 3});
        file.iRecordType = OneOf({1, 1, 1, 1, 1, 2, 9, 10, 1000, 1001});
        file.nNumber1 = OneOf({0, 0, 0, 1});
        file.strText1 = OneOf({"", "", "", "a"});
        // A key that is never repeated tells apart files that are equal in all else.
        file.iFileKey = ++iLastKey;
        file.strChannelId = param.strChannelId;
        return file;
    }

    /// Runs the oldest task with a random answer, and files the same in the model.
    void Answer(const RecordQueryParam& param)
    {
        const int32_t iResult = OneOf({0, 0, 0, 0, 0, 0, 50});
        // A lost page is an answer that announces two pages, of which the second then fails. It is
        // drawn only for source 3 and only when the first page succeeds.
        const bool bLostPage = iResult == 0 && param.iRecordSource == 3 && OneOf({false, false, true});
        // A failed query brings no files, so the model is handed an empty list with the error.
        std::vector<RecordFileInfo> vecFiles(iResult == 0 ? OneOf({0U, 1U, 3U, 8U}) : 0U);
        std::generate(vecFiles.begin(), vecFiles.end(), [&] { return AnyFile(param); });
        platform.OnNextCall("ZORVA_QueryRecord",
                            [&](const CCall& call, const Proceed&)
                            {
                                RecordAnswer& answer = *call.Pointer<RecordAnswer*>(2);
                                answer.struHeader.iPageCount = bLostPage ? 2 : 1;
                                for (const RecordFileInfo& file : vecFiles)
                                {
                                    RecordAnswerEntry& entry = answer.struEntries[answer.struHeader.iEntryCount++];
                                    // The answer carries times passed through Utc while the model
                                    // keeps them as drawn, so the object has to convert them back
                                    // for the two to agree.
                                    entry.tBeginTime = Utc(file.tBeginTime);
                                    entry.tEndTime = Utc(file.tEndTime);
                                    entry.iStreamType = file.iStreamType;
                                    entry.iRecordType = file.iRecordType;
                                    entry.nNumber1 = file.nNumber1;
                                    // The text is empty or one character long, so its first
                                    // character is enough; for an empty string that is the
                                    // terminating zero.
                                    entry.szText1[0] = file.strText1[0];
                                    entry.iFileKey = file.iFileKey;
                                }
                                return iResult;
                            });
        if (bLostPage)
        {
            // Queued behind the handler above, so it meets the second call, the one for the second
            // page.
            platform.FailNext("ZORVA_QueryRecord", 51);
        }
        ASSERT_TRUE(host.Pool().RunOne());
        // With a lost page the model gets both the error 51 and the files of the first page, and
        // decides what remains of them.
        model.File(param, bLostPage ? 51 : iResult, vecFiles);
    }

    void StartOne(uint8_t bAppend, uint8_t bMerge)
    {
        RecordQueryParam param = AnyQuery();
        param.bAppend = bAppend;
        param.bMerge = bMerge;
        pData->StartRecordQuery(param);
        model.Start(param);
        // A new query replaces those still waiting. The next answer runs the oldest task in the
        // pool, so the object must have dropped its earlier ones too.
        pending = {param};
    }

    void StartBatch()
    {
        // Three independent queries, possibly for the same channel. Only the second carries a
        // second key and a set value, so a mix-up between the channel sets becomes visible.
        std::vector<RecordQueryParam> vecParams{AnyQuery(), AnyQuery(), AnyQuery()};
        vecParams[1].strSecondKey = "key";
        vecParams[1].nSetValue = 8;
        pData->BatchStartRecordQuery(vecParams);
        // Only the raw result is emptied at the start of a batch; the model keeps its filtered and
        // display results until something else changes them.
        model.raw.Clear();
        pending.assign(vecParams.begin(), vecParams.end());
    }

    void Change()
    {
        // While queries wait, four steps in five answer one. The fifth makes another change in the
        // middle of the search.
        if (!pending.empty() && random() % 5 != 0)
        {
            Answer(pending.front());
            pending.pop_front();
            return;
        }
        // Repeated letters are weights: 6 of the 17 entries append and 4 merge, because those two
        // build on what earlier steps left.
        switch (OneOf({'s', 'b', 'a', 'a', 'a', 'a', 'a', 'a', 'm', 'm', 'm', 'm', 't', 'f', 'c', 'x', 'r'}))
        {
        case 's':
            return StartOne(0, 0);
        case 'b':
            return StartBatch();
        case 'a':
            return StartOne(1, 0);
        case 'm':
            return StartOne(OneOf<uint8_t>({0, 1}), 1);
        case 't':
            model.iTypeFilter = OneOf({9, 9, 9, 9, 0, 6, 7, 1, 2});
            pData->SetRecordTypeFilter(&model.iTypeFilter);
            return model.Rebuild();
        case 'f':
            model.mapAlarmFilter = {{OneOf({2, 9, 10, 1001}), OneOf({false, true})}};
            pData->SetRecordFilterAlarmTypes(model.mapAlarmFilter);
            return model.Rebuild();
        case 'c':
        {
            // Only the two times of this query are used, as a range to crop to.
            const RecordQueryParam range = AnyQuery();
            pData->CropRecordsByTime(range.tBeginTime, range.tEndTime);
            return model.Crop(range.tBeginTime, range.tEndTime);
        }
        case 'x':
            pData->ClearRecords();
            // The display result is not cleared in the model, so the object is expected to go on
            // showing its old list.
            model.raw.Clear();
            return model.filtered.Clear();
        default:
            // Hands the object a finished set, made from the unfiltered files and given a source
            // of its own, and expects the display to follow it.
            model.filtered = model.raw;
            model.filtered.iRecordSource = OneOf({2, 3});
            pData->SetRecordFileSet(model.filtered);
            return model.Show();
        }
    }

    // Compares both directions at each second. Next is the first segment that begins after t and
    // previous the last that ends before it, so for a segment from 10 to 14 neither finds it at 12
    // and previous first does at 15. Where there is none, the output must stay as it was.
    void ExpectSameSegments()
    {
        const Ranges segments = model.Segments(Horizon);
        for (int64_t t = 0; t < Horizon; ++t)
        {
            const auto itNext = std::find_if(segments.begin(), segments.end(), [t](auto& s) { return s.first > t; });
            const auto itPrev = std::find_if(segments.rbegin(), segments.rend(), [t](auto& s) { return s.second < t; });
            RecordedSegment next;
            RecordedSegment prev;
            EXPECT_EQ(pData->GetNextSegment(t, &next), itNext != segments.end());
            EXPECT_EQ(pData->GetPrevSegment(t, &prev), itPrev != segments.rend());
            EXPECT_EQ(next, itNext != segments.end() ? *itNext : RecordedSegment());
            EXPECT_EQ(prev, itPrev != segments.rend() ? *itPrev : RecordedSegment());
        }
    }

    // The fixed seed repeats the same run, so a failing step number can be reached again.
    std::mt19937 random{20240305};
    int32_t iLastKey = 0;
    CacheModel model;
    std::deque<RecordQueryParam> pending;
};

TEST_F(CacheModelTest, RandomChangesLeaveWhatThePlainModelLeaves)
{
    // Nothing below reads the recorded calls or the log, so they are not collected over 2000
    // steps.
    platform.KeepCalls(false);
    runtime.KeepLog(false);
    // Stops at the first difference, since later steps build on the state that already differs.
    for (int32_t iStep = 0; iStep < 2000 && !HasFailure(); ++iStep)
    {
        SCOPED_TRACE(iStep);
        Change();
        // Fresh in each step because the display list is appended to.
        std::vector<RecordFileInfo> vecShown;
        pData->GetRecordFilesForDisplay(&vecShown);
        EXPECT_EQ(Text(Result()), Text(model.filtered));
        EXPECT_EQ(Text(Files()), Text(CacheModel::FilesOf(model.filtered)));
        EXPECT_EQ(Text(vecShown), Text(CacheModel::FilesOf(model.display)));
        EXPECT_EQ(pData->HasAnyRecord(), !CacheModel::FilesOf(model.filtered).empty());
        EXPECT_EQ(pData->IsFilterApplied(), model.bRemoved ? 1 : 0);
        EXPECT_EQ(pData->GetRecordTypeFilter(), model.iTypeFilter);
        ExpectSameSegments();
    }
}

} // namespace
} // namespace Kelvane::Testing
