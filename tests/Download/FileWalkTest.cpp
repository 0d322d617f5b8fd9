#include "Download/FileWalk.h"

#include <gmock/gmock.h>

namespace Kelvane::Testing
{
namespace
{

RecordFileInfo File(int64_t tBegin, int64_t tEnd, uint8_t bSkip = 0, const char* szName = "name")
{
    RecordFileInfo struFile;
    struFile.tBeginTime = tBegin;
    struFile.tEndTime = tEnd;
    struFile.bSkip = bSkip;
    struFile.strFileName = szName;
    return struFile;
}

/// Every step of a download, as "index:begin-end ".
std::string Walk(const std::vector<RecordFileInfo>& vecFiles, int64_t tBegin, int64_t tEnd)
{
    std::string strSteps;
    for (auto struFile = FirstDownloadFile(vecFiles, tBegin, tEnd); struFile;
         struFile = NextDownloadFile(vecFiles, struFile->iFileIndex, tEnd))
    {
        strSteps += std::to_string(struFile->iFileIndex) + ":" + std::to_string(struFile->tBeginTime) + "-" +
                    std::to_string(struFile->tEndTime) + " ";
    }
    return strSteps;
}

TEST(FileWalk, AsksEachFileForWhatItAddsToTheRange)
{
    const struct
    {
        const char* szCase;
        std::vector<RecordFileInfo> vecFiles;
        int64_t tBegin;
        int64_t tEnd;
        const char* szSteps;
    } cases[] = {
        {"no files", {}, 10, 50, ""},
        {"files that only touch the range", {File(5, 10), File(50, 60)}, 10, 50, ""},
        {"one file holds it all", {File(5, 50), File(40, 70)}, 10, 50, "0:10-50 "},
        {"the first file begins late", {File(20, 30)}, 10, 50, "0:10-30 "},
        {"a moment at a file's begin", {File(5, 10), File(10, 20)}, 10, 10, "1:10-10 "},
        {"gaps", {File(5, 20), File(25, 30), File(40, 60)}, 10, 50, "0:10-20 1:25-30 2:40-50 "},
        {"overlaps", {File(5, 30), File(10, 30), File(20, 40), File(40, 50)}, 10, 50, "0:10-30 2:30-40 3:40-50 "},
        {"the next file begins at the end", {File(5, 30), File(50, 60)}, 10, 50, "0:10-30 "},
        {"skipped files", {File(5, 20, 1), File(10, 20), File(20, 30, 1), File(30, 60)}, 10, 50, "1:10-20 3:30-50 "},
        {"a skip flag other than 1", {File(5, 20, 2), File(20, 60, 255)}, 10, 50, "0:10-20 1:20-50 "},
        {"a next file without a name", {File(5, 20), File(20, 40, 0, ""), File(30, 60)}, 10, 50, "0:10-20 2:30-50 "},
        {"no named file follows", {File(5, 20), File(20, 60, 0, "")}, 10, 50, "0:10-20 "},
        {"a next range from time 0", {File(-10, 0), File(0, 20)}, -5, 50, "0:-5-0 "},
        {"a first file that ends before it begins", {File(20, 5), File(30, 60)}, 10, 50, "1:10-50 "},
        {"a next file that ends before it begins",
         {File(5, 20), File(30, 25), File(25, 60)},
         10,
         50,
         "0:10-20 2:25-50 "},
        {"only such a file follows", {File(5, 20), File(30, 25)}, 10, 50, "0:10-20 "},
        {"a next file of a moment", {File(5, 20), File(30, 30), File(40, 60)}, 10, 50, "0:10-20 1:30-30 2:40-50 "},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(Walk(test.vecFiles, test.tBegin, test.tEnd), test.szSteps) << test.szCase;
    }
}

} // namespace
} // namespace Kelvane::Testing
