#pragma once

// All that the plugin asks of the operating system. What differs between systems is in SystemWindows.cpp and
// SystemPosix.cpp, and nowhere else.

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvane
{

/// In a path from the host either one separates folders, on every system.
constexpr std::string_view PathSeparators = "\\/";

/// Milliseconds on a clock that is never set back. It wraps after 49 days, so compare differences only.
uint32_t TickCount();

/// Whether there is a file or a directory at the path. An empty path names nothing.
bool PathExists(const std::u16string& strPath);

/// Makes one directory, not its parents. False when that fails, also when the name is taken.
bool MakeDirectory(const std::u16string& strPath);

/// A UTF-8 path as a text that the system can name a file by: on POSIX it stays as it is, since a name there is any
/// bytes; on Windows its invalid sequences are skipped, since no UTF-16 name spells them. So a path that has passed
/// through here is the same file for us, for the platform and for the host.
std::string HeldPath(const std::string& strUtf8);

/// A UTF-8 path as the system spells it, whatever the process's locale: on POSIX the bytes themselves, on Windows
/// UTF-16 with invalid sequences skipped. The way back from a path that is valid UTF-8 is
/// `utf_to_utf<char>(path.native())`: on Windows `path.string()` goes through the local code page.
boost::filesystem::path NativePath(const std::string& strUtf8);

/// Where a path may lead, as the file system tells paths apart. Both separators, repeated ones and "." folders are
/// alike, and on Windows the letter case, the prefix of a long path and the ".." folders that its text resolves. A
/// folder that the text alone does not fix, one from a current folder or above a "..", may be any: the current folder
/// may change before a file is written through the text.
struct PathKey
{
    using Native = boost::filesystem::path::string_type;

    /// Whether the path leads from a root: "/", or on Windows "D:/" or a network share "//server/name". Otherwise the
    /// names may follow any folder.
    bool bFromRoot = false;
    /// That root when there is one; otherwise the drive, "D:", that a relative path is on; empty for any.
    Native strRoot;
    /// The names from the root, or those that follow the folder that the text does not fix. The last is the file's.
    std::vector<Native> vecNames;
};

PathKey KeyOfPath(const std::string& strUtf8);

/// Whether two paths may name one entry, under some current folders. A needless yes costs a name, a wrong no a file.
bool MayBeOneEntry(const PathKey& key1, const PathKey& key2);

/// Whether ".." is resolved by the text of the path, as Windows does, rather than through the folder that it names,
/// which a link may have put elsewhere. For `KeyOfPath`.
bool ParentResolvesByText();

/// Whether a path may begin with a drive, "D:", and two separators begin a network share, as on Windows. Elsewhere
/// any number of separators begin the root. For `KeyOfPath`.
bool PathsHaveDrives();

/// Folds the letter case that the file system ignores, which only Windows does. For `KeyOfPath`.
void FoldFileSystemCase(boost::filesystem::path::string_type& strNative);

} // namespace Kelvane
