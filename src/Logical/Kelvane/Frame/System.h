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

/// A UTF-8 path as the system spells it, whatever the process's locale. Invalid sequences are skipped.
/// The way back is `utf_to_utf<char>(path.native())`: on Windows `path.string()` goes through the local code page.
boost::filesystem::path NativePath(const std::string& strUtf8);

} // namespace Kelvane
