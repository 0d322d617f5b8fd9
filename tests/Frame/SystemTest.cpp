#include "Support/PluginTest.h"
#include "Support/TempFolder.h"

#include "Frame/System.h"

#include <boost/filesystem/operations.hpp>
#include <boost/locale/encoding_utf.hpp>

#include <tuple>
#include <type_traits>

namespace Kelvane::Testing
{
namespace
{

// No single code page holds all of these, and the last takes two UTF-16 units.
constexpr char ForeignName[] = "Tür 门 🎥";

constexpr bool Windows = std::is_same_v<boost::filesystem::path::value_type, wchar_t>;

/// Current folders of a process on drive C: that has been on drive D: too.
boost::filesystem::path::string_type CurrentFolderForTest(const boost::filesystem::path::string_type& strDrive)
{
    const bool bDriveD = !strDrive.empty() && (strDrive[0] == 'D' || strDrive[0] == 'd');
    return NativePath(bDriveD ? "D:\\d" : Windows ? "C:\\here" : "/here").native();
}

class SystemTest : public testing::Test
{
protected:
    std::u16string WidePath(const std::string& strName) const
    {
        return boost::locale::conv::utf_to_utf<char16_t>(folder.Path(strName));
    }

    const CTempFolder folder;
    const std::string strForeign = ForeignName;
};

TEST_F(SystemTest, DirectoryIsMadeOnceAndOnlyInsideAnExistingOne)
{
    EXPECT_FALSE(MakeDirectory(WidePath("a/b")));
    EXPECT_FALSE(PathExists(WidePath("a")));
    EXPECT_TRUE(MakeDirectory(WidePath("a")));
    EXPECT_TRUE(PathExists(WidePath("a")));
    EXPECT_FALSE(MakeDirectory(WidePath("a")));
    EXPECT_FALSE(PathExists(u""));
    EXPECT_FALSE(MakeDirectory(u""));
}

TEST_F(SystemTest, NameOutsideAsciiIsTheSameByEveryRoute)
{
    const std::string strFile = strForeign + "/" + strForeign + ".jpg";
    ASSERT_TRUE(MakeDirectory(WidePath(strForeign)));
    folder.Write(strFile, "12345");
    EXPECT_THAT(folder.Files(), ElementsAre(strFile));
    EXPECT_TRUE(PathExists(WidePath(strFile)));
    EXPECT_EQ(boost::filesystem::file_size(NativePath(folder.Path(strFile))), 5U);
}

TEST_F(SystemTest, InvalidSequencesAreKeptWhereTheSystemCanNameThem)
{
    const std::string strInvalid = "x\xFFy\xE9\x97";
    EXPECT_EQ(HeldPath(strInvalid), Windows ? "xy" : strInvalid);
    EXPECT_EQ(NativePath(strInvalid), NativePath(HeldPath(strInvalid)));
    EXPECT_EQ(NativePath(strInvalid).native().size(), Windows ? 2U : strInvalid.size());
    EXPECT_EQ(HeldPath(strForeign), strForeign);
    EXPECT_EQ(HeldPath("a\xE9/b"), Windows ? "a/b" : "a\xE9/b");
}

TEST_F(SystemTest, PathKeyIsOneForAllSpellingsOfAPath)
{
    // Two paths, and whether they are the same on POSIX and on Windows.
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        {"a/b/c.jpg", "a\\b\\c.jpg", true, true},
        {"a/b/c.jpg", "a//b///c.jpg", true, true},
        {"a/b/c.jpg", "./a/./b/c.jpg", true, true},
        {"a/b/", "a/b", true, true},
        {"/r/x", "\\r/./x", true, true},
        {"//s/share/x", "\\\\s\\share//x", true, true},
        {"//s/share/x", "/s/share/x", true, false},
        {"/a", "a", false, false},
        {"a/b", "a/c", false, false},
        {"D:/Pics/A.jpg", "d:\\pics\\a.JPG", false, true},
        {"x\xFFy", "xy", false, true},
        {"a/b/../c.jpg", "a/c.jpg", false, true},
        {"/r/../../x", "/x", false, true},
        {"//s/share/../x", "//s/share/x", false, true},
        {"D:/../x", "D:/x", false, true},
        {"../x", "x", false, false},
        {"a/../../x", "../x", false, true},
        {"D:a/../x", "D:x", false, true},
        {"D:a/../x", "x", false, false},
        {"D:a/../../x", "D:../x", false, true},
        {"D:a/../../x", "../x", false, false},
        {"D:/a/../../x", "D:x", false, false},
        {"pics/x.jpg", "/here/pics/x.jpg", true, true},
        {"pics/x.jpg", "C:/HERE/pics/x.jpg", false, true},
        {"//here/x.jpg", "/here/x.jpg", true, false},
        {"///here/x.jpg", "/here/x.jpg", true, false},
        {"../x", "/x", false, true},
        {"/x", "C:/x", false, true},
        {"D:x", "D:/d/x", false, true},
        {"D:x", "C:x", false, false},
        {"C:x", "x", false, true},
    };
    for (const auto& [szPath1, szPath2, bSameOnPosix, bSameOnWindows] : cases)
    {
        EXPECT_EQ(PathKey(szPath1, CurrentFolderForTest) == PathKey(szPath2, CurrentFolderForTest),
                  Windows ? bSameOnWindows : bSameOnPosix)
            << szPath1 << " " << szPath2;
    }
}

TEST_F(SystemTest, PathKeyTakesARelativePathFromTheCurrentFolder)
{
    const std::string strHere = boost::locale::conv::utf_to_utf<char>(boost::filesystem::current_path().native());
    EXPECT_EQ(PathKey("pics/x.jpg"), PathKey(strHere + "/pics/x.jpg"));
    EXPECT_NE(PathKey("pics/x.jpg"), PathKey(strHere + "/x.jpg"));
}

TEST_F(SystemTest, LibraryLoadsFromAPathOutsideAscii)
{
    const std::string strPath = folder.Path(strForeign + ".plugin");
    EXPECT_THROW(StandIn::CPluginLibrary{strPath}, std::runtime_error);
    std::filesystem::copy_file(std::filesystem::u8path(LibraryPath()), std::filesystem::u8path(strPath));
    const StandIn::CPluginLibrary library(strPath);
    EXPECT_NE(library.Find<PluginEntry>(PluginEntryName), nullptr);
    EXPECT_EQ(library.Find<PluginEntry>("Missing"), nullptr);
}

} // namespace
} // namespace Kelvane::Testing
