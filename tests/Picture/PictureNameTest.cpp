/*
 * Checks how a picture's file name is built, shortened and kept apart from others. A name is put
 * together from the filtered parts of the request, cut to a length limit, and then numbered until
 * neither a file nor a claim holds it. A claim reserves a path for a picture that is not written
 * yet and lasts as long as its CPathClaim object, so the tests steer clashes by how long they keep
 * claims. Many folders here do not exist, which leaves claims as the only source of clashes.
 */
#include "Support/TempFolder.h"
#include "Support/WorldTest.h"

#include "Frame/System.h"
#include "Picture/Picture.h"
#include "Picture/PictureName.h"

#include <boost/filesystem/operations.hpp>
#include <boost/locale/encoding_utf.hpp>

#include <list>
#include <type_traits>

namespace Kelvane::Testing
{
namespace
{

// How the fixture's capture time, taken from runtime.Now(), must appear in a name.
const std::string Time = "2024_03_05_14_07_09";

constexpr bool Windows = std::is_same_v<boost::filesystem::path::value_type, wchar_t>;

// The count is tested before it is lowered, so zero gives an empty text.
std::string Repeat(const std::string& strText, size_t nTimes)
{
    std::string strAll;
    while (nTimes-- > 0)
    {
        strAll += strText;
    }
    return strAll;
}

/// A folder that does not exist, of that length with its separator.
std::string Folder(size_t nLength)
{
    // The length includes the separator and must be at least 1: Folder(200) is 199 letters and a
    // slash.
    return std::string(nLength - 1, 'd') + "/";
}

class PictureNameTest : public WorldTest
{
protected:
    // The parts contain characters that file names may not hold, so the expected names also show
    // the filter at work: "Door:1/A" becomes "Door1A", "..\P3" becomes "..P3" and "<P*4|">"
    // becomes "P4".
    PictureNameTest()
    {
        struRequest.iPictureFormat = 1;
        struRequest.tCaptureTime = runtime.Now();
        struRequest.strDirectory = "D:\\pics";
        struRequest.strNamePart1 = "Door:1/A";
        struRequest.strNamePart2 = "Cam 1";
        struRequest.strNamePart3 = "..\\P3";
        struRequest.strNamePart4 = "<P*4|\">";
        struRequest.strDefaultName = "De?fault";
    }

    std::string Path() const
    {
        // The claim ends with this call, so asking for the same name again does not produce a
        // numbered one.
        CPathClaim claim;
        return CPicture::PackageFileName(struRequest, claim);
    }

    /// A claim that lasts to the end of the test, like that of a queued picture.
    CPathClaim& Lasting() { return listClaims.emplace_back(); }

    PictureCaptureParam struRequest;
    // A list keeps its elements in place as it grows, so references handed out by Lasting stay
    // valid and the oldest claim can be removed alone.
    std::list<CPathClaim> listClaims;
};

TEST_F(PictureNameTest, ModeOrdersTheFilteredParts)
{
    const struct
    {
        int32_t iMode;
        std::string strChannel;
        std::string strLocal;
    } cases[] = {
        {0, Time + "_Cam 1", Time + "_clip1.rec"},          {1, Time + "_Door1A", Time + "_clip1.rec"},
        {2, "Cam 1_" + Time, "clip1.rec_" + Time},          {3, "Door1A_" + Time, "clip1.rec_" + Time},
        {4, Time + "_P4_..P3_Door1A", Time + "_clip1.rec"}, {5, "P4_..P3_Door1A_" + Time, Time + "_clip1.rec"},
        {6, Time + "_..P3_Door1A", Time + "_clip1.rec"},    {7, "..P3_Door1A_" + Time, Time + "_clip1.rec"},
        {9, Time + "_Cam 1", Time + "_clip1.rec"},          {-1, Time + "_Cam 1", Time + "_clip1.rec"},
    };
    for (const auto& test : cases)
    {
        struRequest.iNameMode = test.iMode;
        // An empty strName selects the channel's name parts; a filled one replaces them, and then
        // only modes 2 and 3 still put the time last. Unknown modes such as 9 and -1 act like mode
        // 0.
        struRequest.strName.clear();
        EXPECT_EQ(Path(), "D:\\pics/" + test.strChannel + ".jpg");
        struRequest.strName = "clip<1>.rec";
        EXPECT_EQ(Path(), "D:\\pics/" + test.strLocal + ".jpg");
    }
    EXPECT_TRUE(Logged(LogLevel::Detail, "LocalPlayBack, strName[clip<1>.rec]", "CPicture::PackageFileName"));
}

TEST_F(PictureNameTest, PartsThatFilterToNothingFallBack)
{
    struRequest.strNamePart1 = struRequest.strNamePart2 = struRequest.strNamePart3 = struRequest.strNamePart4 = "???";
    EXPECT_EQ(PictureName(struRequest), Time + "_Default");
    struRequest.iNameMode = 4;
    // Mode 4 joins three parts. The first two are empty but keep their underscores, and only the
    // last falls back to the filtered default name, hence three underscores in a row.
    EXPECT_EQ(PictureName(struRequest), Time + "___Default");
    struRequest.strName = "//";
    // A local name that filters to nothing becomes a dash and not the default name.
    EXPECT_EQ(PictureName(struRequest), Time + "_-");
}

TEST_F(PictureNameTest, FormatChoosesTheExtensionAndTheFolderGetsOneSeparator)
{
    for (const int32_t iFormat : {0, 1, 2, 3, 4})
    {
        EXPECT_EQ(PictureExtension(iFormat), iFormat % 2 == 1 ? ".jpg" : ".bmp");
    }
    // The third text needs its length of 7, because it contains a null character at which a plain
    // literal would end.
    for (const std::string& strDirectory : {std::string("pics\\"), std::string("pics/"), std::string("pics/\0x", 7)})
    {
        struRequest.strDirectory = strDirectory;
        // The first five characters are the folder with its own separator. No second separator is
        // added, and what follows the null character is dropped.
        EXPECT_EQ(Path(), strDirectory.substr(0, 5) + Time + "_Cam 1.jpg");
    }
}

// A path of up to 259 units stays whole: 200 + 55 + 4. One unit more and the name is cut so that
// the total is 254, leaving 50 units here. With a folder of 250 nothing is left of the name, and
// from 251 on there is no room to cut to, so the name stays whole. With a folder of 201 there is
// room for 49 units, which holds 24 surrogate pairs and not half of another.
TEST_F(PictureNameTest, FirstLimitCutsTheNameInUtf16Units)
{
    const struct
    {
        size_t nFolder;
        std::string strName;
        std::string strKept;
    } cases[] = {
        {200, Repeat("n", 55), Repeat("n", 55)},
        {200, Repeat("n", 56), Repeat("n", 50)},
        {250, Repeat("n", 20), ""},
        {251, Repeat("n", 20), Repeat("n", 20)},
        {200, Repeat("\u9580", 55), Repeat("\u9580", 55)},
        {200, Repeat("\u9580", 56), Repeat("\u9580", 50)},
        {201, Repeat("\U0001F4F7", 30), Repeat("\U0001F4F7", 24)},   // The cut falls inside a surrogate pair.
        {200, "ab\xE9Z" + Repeat("n", 55), "abZ" + Repeat("n", 47)}, // An invalid sequence loses only itself.
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(createTruncatedPath(Folder(test.nFolder), test.strName, ".jpg"),
                  Folder(test.nFolder) + test.strKept + ".jpg");
    }
}

TEST_F(PictureNameTest, NumberingPassesFilesAndQueuedPicturesWithoutEnd)
{
    const CTempFolder folder;
    folder.Write("\u9580.jpg");
    folder.Write("\u9580(2).jpg");
    // Each call keeps its claim and creates no file, so later calls must pass over the names
    // already returned.
    const auto next = [&] { return ResolveDuplicateFileName(folder.Path() + "/", "\u9580", ".jpg", Lasting()); };

    EXPECT_EQ(next(), folder.Path("\u9580(1).jpg"));
    // Starts at 3 because (1) has just been claimed and (2) exists as a file.
    for (int32_t i = 3; i <= 257; ++i)
    {
        ASSERT_EQ(next(), folder.Path("\u9580(" + std::to_string(i) + ").jpg"));
    }
    // The front claim is the one on (1). Once it is released, that number is free again and is the
    // first one found.
    listClaims.pop_front();
    EXPECT_EQ(next(), folder.Path("\u9580(1).jpg"));
}

TEST_F(PictureNameTest, AFolderNamedFromTheCurrentOneAndInFullIsClaimedOnce)
{
    const std::string strHere = boost::locale::conv::utf_to_utf<char>(boost::filesystem::current_path().native());
    const std::string strFolder = "missing-picture-folder/";
    EXPECT_EQ(ResolveDuplicateFileName(strFolder, "x", ".jpg", Lasting()), strFolder + "x.jpg");
    // The folder is spelled differently but is the same one, so the claim made through the
    // relative path forces a number.
    EXPECT_EQ(ResolveDuplicateFileName(strHere + "/" + strFolder, "x", ".jpg", Lasting()),
              strHere + "/" + strFolder + "x(1).jpg");
}

TEST_F(PictureNameTest, ARelativeFolderIsClaimedOnceWhateverTheCurrentFolder)
{
    const std::string strFolder = "missing-picture-folder/";
    const CTempFolder other;
    const std::string strOther = other.Path() + "/" + strFolder;
    const auto next = [&](const std::string& strDirectory)
    { return ResolveDuplicateFileName(strDirectory, "x", ".jpg", Lasting()); };

    EXPECT_EQ(next(strFolder), strFolder + "x.jpg");
    const boost::filesystem::path here = boost::filesystem::current_path();
    // The pictures are written later, through their texts, in whatever folder is current then.
    boost::filesystem::current_path(NativePath(other.Path()));
    // The same relative text under another current folder still clashes, since both pictures would
    // land in one folder if written under the same current folder.
    const std::string strSecond = next(strFolder);
    // The full path may turn out to be the folder of either relative claim, so both x and x(1) are
    // taken.
    const std::string strThird = next(strOther);
    // The current folder belongs to the whole process, so it is put back before any result is
    // checked.
    boost::filesystem::current_path(here);
    EXPECT_EQ(strSecond, strFolder + "x(1).jpg");
    EXPECT_EQ(strThird, strOther + "x(2).jpg");
    // Ends in a different folder name, which the relative claims cannot reach, so no number is
    // needed.
    EXPECT_EQ(next(other.Path() + "/another/"), other.Path() + "/another/x.jpg");
}

TEST_F(PictureNameTest, AFolderOnADriveThatIsNotThereIsClaimedWithoutAskingTheDrive)
{
    std::string strDrive = "Q:";
    // Looks for a drive letter from Q onwards that is not in use, and settles for Z if it finds
    // none.
    while (strDrive[0] < 'Z' && boost::filesystem::exists(NativePath(strDrive + "/")))
    {
        ++strDrive[0];
    }
    const auto next = [&](const std::string& strDirectory)
    { return ResolveDuplicateFileName(strDirectory, "x", ".jpg", Lasting()); };

    // Without a slash after the colon, the path is relative to the drive's own current folder on
    // Windows. That folder cannot be looked up for a missing drive, yet the second request must
    // still see the first one's claim.
    EXPECT_EQ(next(strDrive + "pics/"), strDrive + "pics/x.jpg");
    EXPECT_EQ(next(strDrive + "pics/"), strDrive + "pics/x(1).jpg");
    // On Windows a drive's current folder may be its root; elsewhere these are two relative folders.
    EXPECT_EQ(next(strDrive + "/pics/"), strDrive + (Windows ? "/pics/x(2).jpg" : "/pics/x.jpg"));
}

// The first path has 244 + 10 + 4 = 258 characters and fits. Adding "(1)" would make 261, so the
// stem gives up two characters and the path has 259; for "(2)" the stem is down to seven and the
// path has 258.
TEST_F(PictureNameTest, SecondLimitMeasuresTheNameThatWasTaken)
{
    const auto next = [&] { return ResolveDuplicateFileName(Folder(244), "0123456789", ".jpg", Lasting()); };
    EXPECT_EQ(next(), Folder(244) + "0123456789.jpg");
    EXPECT_EQ(next(), Folder(244) + "01234567(1).jpg");
    EXPECT_EQ(next(), Folder(244) + "0123456(2).jpg");
}

TEST_F(PictureNameTest, ThirdLimitCutsTheStemAndResolvesItsClash)
{
    const std::string strParent(240, 'd');
    const auto limit = [&](const std::string& strFileName)
    { return createTruncatedPath(strParent + "\\" + strFileName, 260, Lasting()); };

    // The parent's 240 characters and the name's 20 make exactly 260, with the separator not
    // counted, and the path comes back unchanged, backslash included.
    EXPECT_EQ(limit("01234.6789abcdef.jpg"), strParent + "\\01234.6789abcdef.jpg");
    // One character more and the stem is cut to nine. The dot inside the stem is kept, since only
    // the last one starts the extension, and the rebuilt path is joined with a slash.
    EXPECT_EQ(limit("01234.6789abcdefg.jpg"), strParent + "/01234.678.jpg");
    EXPECT_FALSE(LogContains("duplicate"));
    // Differs from the previous name only in the part that is cut off, so both shorten to the same
    // stem and the second gets a number.
    EXPECT_EQ(limit("01234.6789abcdefh.jpg"), strParent + "/01234.678(1).jpg");
    EXPECT_TRUE(Logged(LogLevel::Info, "createTruncatedPath duplicate picture name", "createTruncatedPath"));

    // A name that is rebuilt loses what is not UTF-8, and its folder stays; a path that is kept whole keeps it all.
    const std::string strLead = "\xE9";
    const std::string strOdd = "\xFF";
    // Still counts as 260, because the two invalid bytes add nothing to the length.
    EXPECT_EQ(createTruncatedPath(strParent + strLead + "\\0123456789abcdef.j" + strOdd + "pg", 260, Lasting()),
              strParent + strLead + "\\0123456789abcdef.j" + strOdd + "pg");
    // Two characters over the limit, so the name is rebuilt from valid text: its stray bytes
    // vanish from stem and extension, while the one in the folder remains.
    EXPECT_EQ(createTruncatedPath(strParent + strLead + "\\0123456789abcdefgh" + strLead + ".j" + strOdd + "pg", 260,
                                  Lasting()),
              strParent + strLead + "/012345678.jpg");
}

TEST_F(PictureNameTest, AFolderTooLongToExamineKeepsItsPicture)
{
    // One folder name of 1099 characters is more than common file systems accept, so looking for
    // an existing picture there ends in an error and not in a plain no. That must not stop the
    // naming or start endless numbering.
    struRequest.strDirectory = Folder(1100);
    CPathClaim claim;
    // Both steps share one claim. The second step returns the path already claimed by the first
    // without adding a number, and neither shortens the name, as the folder alone exceeds the
    // limits.
    EXPECT_EQ(createTruncatedPath(CPicture::PackageFileName(struRequest, claim), 260, claim),
              Folder(1100) + Time + "_Cam 1.jpg");
}

} // namespace
} // namespace Kelvane::Testing
