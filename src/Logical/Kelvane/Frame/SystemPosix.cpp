#include "Frame/System.h"

#include <boost/locale/encoding_utf.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace Kelvane
{

using boost::locale::conv::utf_to_utf;

uint32_t TickCount()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

bool PathExists(const std::u16string& strPath)
{
    return access(utf_to_utf<char>(strPath).c_str(), F_OK) == 0;
}

bool MakeDirectory(const std::u16string& strPath)
{
    // The process's umask narrows these rights.
    return mkdir(utf_to_utf<char>(strPath).c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0;
}

std::string HeldPath(const std::string& strUtf8)
{
    return strUtf8;
}

boost::filesystem::path NativePath(const std::string& strUtf8)
{
    return strUtf8;
}

bool ParentResolvesByText()
{
    return false;
}

bool PathsHaveDrives()
{
    return false;
}

void FoldFileSystemCase(boost::filesystem::path::string_type&)
{
}

} // namespace Kelvane
