/*
 * Checks the helpers that turn UTF-8 text into paths the system accepts, create and probe folders,
 * and judge whether two paths can lead to the same entry. Expected results often depend on the
 * platform, so many cases carry one value for Windows and one for POSIX. Real files are made only
 * inside a temporary folder owned by the fixture. The last test takes the same kind of foreign
 * name through library loading.
 */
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

// Boost's path stores wchar_t on Windows and char on POSIX, so its character type tells the two
// apart at compile time.
constexpr bool Windows = std::is_same_v<boost::filesystem::path::value_type, wchar_t>;

class SystemTest : public testing::Test
{
protected:
    // MakeDirectory and PathExists take UTF-16, while the temporary folder hands out UTF-8.
    std::u16string WidePath(const std::string& strName) const
    {
        return boost::locale::conv::utf_to_utf<char16_t>(folder.Path(strName));
    }

    const CTempFolder folder;
    const std::string strForeign = ForeignName;
};

TEST_F(SystemTest, DirectoryIsMadeOnceAndOnlyInsideAnExistingOne)
{
    // Missing parents are not created: the call fails and leaves no "a" behind.
    EXPECT_FALSE(MakeDirectory(WidePath("a/b")));
    EXPECT_FALSE(PathExists(WidePath("a")));
    EXPECT_TRUE(MakeDirectory(WidePath("a")));
    EXPECT_TRUE(PathExists(WidePath("a")));
    // False also means that the folder was already there, so a caller that only needs it to exist
    // has to ask PathExists as well.
    EXPECT_FALSE(MakeDirectory(WidePath("a")));
    EXPECT_FALSE(PathExists(u""));
    EXPECT_FALSE(MakeDirectory(u""));
}

TEST_F(SystemTest, NameOutsideAsciiIsTheSameByEveryRoute)
{
    const std::string strFile = strForeign + "/" + strForeign + ".jpg";
    // The folder is made through UTF-16, the file is written and listed through the temporary
    // folder, and its size is read through NativePath. If one route converted the name
    // differently, the later ones would miss the file.
    ASSERT_TRUE(MakeDirectory(WidePath(strForeign)));
    folder.Write(strFile, "12345");
    EXPECT_THAT(folder.Files(), ElementsAre(strFile));
    EXPECT_TRUE(PathExists(WidePath(strFile)));
    EXPECT_EQ(boost::filesystem::file_size(NativePath(folder.Path(strFile))), 5U);
}

TEST_F(SystemTest, InvalidSequencesAreKeptWhereTheSystemCanNameThem)
{
    // \xFF cannot occur in UTF-8, and \xE9\x97 is a three-byte sequence without its last byte.
    // Windows names are UTF-16 and cannot hold them, which leaves "xy"; POSIX names are plain
    // bytes and keep all five.
    const std::string strInvalid = "x\xFFy\xE9\x97";
    EXPECT_EQ(HeldPath(strInvalid), Windows ? "xy" : strInvalid);
    // Dropping the bytes beforehand must not change which file is named.
    EXPECT_EQ(NativePath(strInvalid), NativePath(HeldPath(strInvalid)));
    EXPECT_EQ(NativePath(strInvalid).native().size(), Windows ? 2U : strInvalid.size());
    EXPECT_EQ(HeldPath(strForeign), strForeign);
    // The broken sequence is followed by a separator, which must survive; swallowing it would
    // merge two names into one.
    EXPECT_EQ(HeldPath("a\xE9/b"), Windows ? "a/b" : "a\xE9/b");
}

// The answer is true when some current folder or link could make the paths meet. On POSIX
// "a/b/../c.jpg" may be "/d/c.jpg", because b can be a link and ".." then leads to the parent of
// its target; Windows resolves ".." in the text, so there it may not. "D:x" may be "D:/d/x" on
// Windows, where a drive has its own current folder, but not "C:x".
TEST_F(SystemTest, PathsMayBeOneEntryInEverySpellingAndUnderAnyCurrentFolder)
{
    // Two paths, and whether they may name one entry on POSIX and on Windows.
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        {"a/b/c.jpg", "a\\b\\c.jpg", true, true},
        {"a/b/c.jpg", "a//b///c.jpg", true, true},
        {"a/b/c.jpg", "./a/./b/c.jpg", true, true},
        {"a/b/", "a/b", true, true},
        {"/r/x", "\\r/./x", true, true},
        {"//s/share/x", "\\\\s\\share//x", true, true},
        {"//s/share/x", "/s/share/x", true, false},
        {"/a/x", "/b/x", false, false},
        {"a/b", "a/c", false, false},
        {"D:/Pics/A.jpg", "d:\\pics\\a.JPG", false, true},
        {"x\xFFy", "xy", false, true},
        {"/r/../../x", "/x", true, true},
        {"/r/x/../y", "/r/y", true, true},
        {"/r/x/../y", "/r/z", false, false},
        {"//s/share/../x", "//s/share/x", true, true},
        {"//s/share/../x", "//s/other/x", true, false},
        {"D:/../x", "D:/x", true, true},
        {"D:/../x", "D:/d/x", true, false},
        {"//here/x.jpg", "/here/x.jpg", true, false},
        {"///here/x.jpg", "/here/x.jpg", true, false},
        {"/x", "C:/x", false, true},
        {"/x", "//s/share/x", false, true},
        {"\\\\?\\D:\\pics\\x", "D:/pics/x", true, true},
        {"//./d:/pics/x", "D:/pics/x", false, true},
        {"\\\\?\\UNC\\s\\share\\x", "//s/share/x", false, true},
        {"\\\\?\\D:\\pics\\x", "//?/D:/other/x", false, false},
        // What follows a current folder may follow any.
        {"pics/x.jpg", "/here/pics/x.jpg", true, true},
        {"pics/x.jpg", "C:/HERE/pics/x.jpg", true, true},
        {"pics/x.jpg", "//s/share/pics/x.jpg", true, true},
        {"pics/x.jpg", "x.jpg", true, true},
        {"/a", "a", true, true},
        {"pics/x.jpg", "/here/x.jpg", false, false},
        {"pics/x.jpg", "other/x.jpg", false, false},
        {"../x", "x", true, true},
        {"../x", "/x", true, true},
        {"a/b/../c.jpg", "a/c.jpg", true, true},
        {"a/b/../c.jpg", "/d/c.jpg", true, false},
        {"a/../../x", "../x", true, true},
        {"D:x", "D:/d/x", false, true},
        {"D:x", "C:x", false, false},
        {"D:x", "C:/x", false, false},
        {"D:x", "//s/share/x", false, false},
        {"C:x", "x", false, true},
        {"D:a/../x", "D:x", false, true},
        {"D:a/../x", "x", true, true},
        {"D:a/../../x", "../x", true, true},
        {"D:a/../../x", "D:../x", true, true},
        {"D:a/../../x", "C:../x", true, false},
        {"D:/a/../../x", "D:x", false, true},
        // Windows drops the dots and spaces that end a name.
        {"D:/pics./x.jpg", "D:/pics/x.jpg", false, true},
        {"D:/pics . /x.jpg", "D:/PICS/x.jpg", false, true},
        {"D:/pics./x.jpg", "D:/other/x.jpg", false, false},
        {"D:/.../x.jpg", "D:/any/x.jpg", false, true},
        {"D:/.../x.jpg", "C:/any/x.jpg", false, false},
    };
    for (const auto& [szPath1, szPath2, bPosix, bWindows] : cases)
    {
        EXPECT_EQ(MayBeOneEntry(KeyOfPath(szPath1), KeyOfPath(szPath2)), Windows ? bWindows : bPosix)
            << szPath1 << " " << szPath2;
        // Asked again with the keys swapped, because the answer must not depend on which path came
        // first.
        EXPECT_EQ(MayBeOneEntry(KeyOfPath(szPath2), KeyOfPath(szPath1)), Windows ? bWindows : bPosix)
            << szPath2 << " " << szPath1;
    }
}

TEST_F(SystemTest, LibraryLoadsFromAPathOutsideAscii)
{
    const std::string strPath = folder.Path(strForeign + ".plugin");
    // Nothing has been copied there yet, and a library that cannot be loaded is reported by an
    // exception.
    EXPECT_THROW(StandIn::CPluginLibrary{strPath}, std::runtime_error);
    // u8path reads the text as UTF-8 on both platforms; a path built directly from a narrow string
    // would use the code page on Windows and miss this name.
    std::filesystem::copy_file(std::filesystem::u8path(LibraryPath()), std::filesystem::u8path(strPath));
    const StandIn::CPluginLibrary library(strPath);
    EXPECT_NE(library.Find<PluginEntry>(PluginEntryName), nullptr);
    // An absent symbol gives null, unlike an absent library.
    EXPECT_EQ(library.Find<PluginEntry>("Missing"), nullptr);
}

} // namespace
} // namespace Kelvane::Testing
