#pragma once

// All that the plugin asks of the operating system. What differs between systems is in SystemWindows.cpp and
// SystemPosix.cpp, and nowhere else.

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <string>
#include <string_view>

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

/// The current folder that a relative path begins in, as the system spells it: the process's for an empty drive, and
/// on Windows a drive's own for "D:". Empty when the system cannot tell.
using CurrentFolderOf = boost::filesystem::path::string_type (*)(const boost::filesystem::path::string_type& strDrive);

/// What the file system tells paths apart by: two spellings of one path give one key. A relative path is taken from
/// the current folder at the time of the call. Both separators, repeated ones and "." folders are alike, and on
/// Windows the letter case and ".." folders too.
boost::filesystem::path::string_type PathKey(const std::string& strUtf8);
/// The same with the current folders given.
boost::filesystem::path::string_type PathKey(const std::string& strUtf8, CurrentFolderOf pfnCurrentFolder);

/// The system's current folder. For `PathKey`.
boost::filesystem::path::string_type CurrentFolder(const boost::filesystem::path::string_type& strDrive);

/// Whether ".." is resolved by the text of the path, as Windows does, rather than through the folder that it names,
/// which a link may have put elsewhere. For `PathKey`.
bool ParentResolvesByText();

/// Whether a path may begin with a drive, "D:", and two separators begin a network share, as on Windows. Elsewhere
/// any number of separators begin the root. For `PathKey`.
bool PathsHaveDrives();

/// Folds the letter case that the file system ignores, which only Windows does. For `PathKey`.
void FoldFileSystemCase(boost::filesystem::path::string_type& strNative);

} // namespace Kelvane
