#pragma once

// The files that the platform writes. Paths are UTF-8, and no folder is made. The results are platform results.

#include <cstdint>
#include <string>
#include <string_view>

namespace StandIn
{

constexpr int32_t PictureWidth = 160;
constexpr int32_t PictureHeight = 90;

enum class PictureKind
{
    Bmp,
    Jpeg,
};

/// Writes a test card in place of a video frame.
int32_t WritePicture(const std::string& strPath, PictureKind enumKind);

int32_t WriteBytes(const std::string& strPath, std::string_view strBytes);
int32_t AppendBytes(const std::string& strPath, std::string_view strBytes);

bool FileExists(const std::string& strPath);

} // namespace StandIn
