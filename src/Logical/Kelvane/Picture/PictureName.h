#pragma once

// The paths of picture files. Texts are UTF-8, lengths are counted in UTF-16 units, and both '/' and '\' separate
// folders on every system. A name too short to absorb a cut stays whole, so a path may stay above a limit.

#include "Picture/PathClaim.h"

#include <Kelvane/PlaybackCapture.h>

#include <cstdint>
#include <string>

namespace Kelvane
{

constexpr int32_t MaxPicturePath = 260;

/// The text without the characters that a file name cannot hold. Null is an empty text.
std::string FilterIllegalFileNameChars(const char* szText);

/// The request's folder, with a separator at its end.
std::string PictureDirectory(const PictureCaptureParam& struRequest);
/// The time and the name parts in the order of the request's naming mode.
std::string PictureName(const PictureCaptureParam& struRequest);
std::string PictureExtension(int32_t iPictureFormat);

/// The first limit: joins the three, and cuts the name of a path above 259 so that 254 remain.
std::string createTruncatedPath(const std::string& strDirectory, const std::string& strName,
                                const std::string& strExtension);

/// Claims and gives the first free path of "stem", "stem(1)", "stem(2)" and so on. The second limit: the stem makes
/// room for the number.
std::string ResolveDuplicateFileName(const std::string& strDirectory, const std::string& strStem,
                                     const std::string& strExtension, CPathClaim& claim);

/// The third limit, on a claimed path that has a folder: cuts the stem when folder and file name together are above
/// `iMaxLength`. The claim moves to the path that is given.
std::string createTruncatedPath(const std::string& strFullFilePath, int32_t iMaxLength, CPathClaim& claim);

} // namespace Kelvane
