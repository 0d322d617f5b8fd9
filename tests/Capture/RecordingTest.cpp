#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include "Playback/Playback.h"

#include <algorithm>

namespace Kelvane::Testing
{
namespace
{

class RecordingTest : public PlaybackTest
{
protected:
    bool Start(const std::string& strPath)
    {
        PlaybackStartRecordReq struReq;
        struReq.strFilePath = strPath;
        return pPlayback->StartRecord(struReq);
    }

    CTempFolder folder;
};

TEST_F(RecordingTest, FoldersOfAnAbsolutePathAreMadeAndBothEndsReported)
{
    pPlayback->SetNotifyExtraInfo(1, "extra");
    EXPECT_TRUE(Start(folder.Path("\u9580/2024/clip.rec")));
    EXPECT_EQ(pPlayback->IsRecording(), 1);
    pPlayback->StopRecord();
    EXPECT_EQ(pPlayback->IsRecording(), 0);

    RunAll();
    EXPECT_THAT(folder.Files(), ElementsAre("\u9580/2024/clip.rec"));
    EXPECT_THAT(recorder.Each(&Param::iEvent), ElementsAre(16, 17));
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(0, 0));
    EXPECT_THAT(recorder.Each(&Param::iObjectHandle), ElementsAre(iSession, -1));
    EXPECT_THAT(recorder.Each(&Param::strExtraInfo), ElementsAre("extra", ""));
}

TEST_F(RecordingTest, FirstFoldersAreMadeBehindADoubledRoot)
{
    const std::string strPath = folder.Path("a/clip.rec");
    if (strPath.front() != '/')
    {
        GTEST_SKIP() << "here two leading separators name a server";
    }
    // In the usual "/tmp/<folder>" that is the place of the share.
    std::filesystem::remove(std::filesystem::u8path(folder.Path("")));
    EXPECT_TRUE(Start("/" + strPath));
    EXPECT_THAT(folder.Files(), ElementsAre("a/clip.rec"));
}

TEST_F(RecordingTest, WalkGoesOnPastAShareNameThatCannotBeMade)
{
    const std::string strFolder = folder.Path();
    if (strFolder.front() != '/')
    {
        GTEST_SKIP() << "here two leading separators name a server";
    }
    // The server is the folder's first name, which is there; the share's name is longer than any that a file system
    // holds, so it can be neither examined nor made.
    const std::string strServer = strFolder.substr(0, strFolder.find('/', 1));
    const std::string strShare(300, 's');
    EXPECT_TRUE(CPlayback::MakeDirectories(("/" + strServer + "/" + strShare + "/clip.rec").c_str()));
    EXPECT_FALSE(CPlayback::MakeDirectories((strServer + "/" + strShare + "/clip.rec").c_str()));
}

TEST_F(RecordingTest, FoldersBelowAShareThatCannotBeExaminedAreMade)
{
    std::string strPath = folder.Path("a/b/clip.rec");
    if (strPath.front() == '/')
    {
        GTEST_SKIP() << "here two leading separators name the root";
    }
    // The prefix of a long path has the form of a server, and it and the drive after it cannot be examined.
    std::replace(strPath.begin(), strPath.end(), '/', '\\');
    EXPECT_TRUE(Start("\\\\?\\" + strPath));
    EXPECT_THAT(folder.Files(), ElementsAre("a/b/clip.rec"));
}

TEST_F(RecordingTest, FailuresAreReportedAndLeaveTheFlag)
{
    EXPECT_FALSE(CPlayback::MakeDirectories(nullptr));
    EXPECT_FALSE(Start(""));
    folder.Write("file");
    EXPECT_FALSE(Start(folder.Path("file/below/clip.rec")));
    EXPECT_EQ(pPlayback->IsRecording(), 0);

    Start(folder.Path("clip.rec"));
    platform.FailNext("ZORVA_StopRecord", 42);
    pPlayback->StopRecord();
    EXPECT_EQ(pPlayback->IsRecording(), 1);

    RunAll();
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(StandIn::PlatformError::CannotWrite, 0, 42));
    EXPECT_TRUE(Logged(LogLevel::Error, "ZORVA_StopRecord failed! Error Code:42", "Kelvane::CPlayback::StopRecord"));
}

} // namespace
} // namespace Kelvane::Testing
