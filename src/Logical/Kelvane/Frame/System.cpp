#include "Frame/System.h"

#include <boost/locale/encoding_utf.hpp>

namespace Kelvane
{

boost::filesystem::path NativePath(const std::string& strUtf8)
{
    return boost::locale::conv::utf_to_utf<boost::filesystem::path::value_type>(strUtf8);
}

} // namespace Kelvane
