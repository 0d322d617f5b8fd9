#include "Files.h"

#include <StandIn/Platform.h>
#include <ZORVA/Base.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <boost/locale/encoding_utf.hpp>

#include <filesystem>
#include <fstream>
#include <type_traits>
#include <vector>

namespace StandIn
{
namespace
{

constexpr int32_t Colours = 3;
constexpr int32_t JpegQuality = 85;

/// Unlike `u8path`, this throws nothing for a text that is not valid UTF-8. A POSIX name is any bytes, and keeps
/// them; on Windows invalid sequences are skipped.
std::filesystem::path NativePath(const std::string& strPath)
{
    if constexpr (std::is_same_v<std::filesystem::path::value_type, char>)
    {
        return strPath;
    }
    else
    {
        return boost::locale::conv::utf_to_utf<std::filesystem::path::value_type>(strPath);
    }
}

int32_t Write(const std::string& strPath, std::string_view strBytes, std::ios::openmode mode)
{
    std::ofstream file(NativePath(strPath), std::ios::binary | mode);
    file.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    file.close();
    return file ? ZORVA_OK : PlatformError::CannotWrite;
}

/// Eight bars, one for each mix of red, green and blue.
std::string EncodeTestCard(PictureKind enumKind)
{
    std::vector<uint8_t> vecPixels;
    for (int32_t i = 0; i < PictureWidth * PictureHeight; ++i)
    {
        const int32_t iBar = i % PictureWidth * 8 / PictureWidth;
        for (int32_t iColour = 0; iColour < Colours; ++iColour)
        {
            vecPixels.push_back((iBar >> iColour & 1) != 0 ? 32 : 224);
        }
    }

    std::string strBytes;
    const auto append = [](void* pBytes, void* pData, int iSize)
    { static_cast<std::string*>(pBytes)->append(static_cast<const char*>(pData), static_cast<size_t>(iSize)); };
    if (enumKind == PictureKind::Jpeg)
    {
        stbi_write_jpg_to_func(append, &strBytes, PictureWidth, PictureHeight, Colours, vecPixels.data(), JpegQuality);
    }
    else
    {
        stbi_write_bmp_to_func(append, &strBytes, PictureWidth, PictureHeight, Colours, vecPixels.data());
    }
    return strBytes;
}

} // namespace

int32_t WritePicture(const std::string& strPath, PictureKind enumKind)
{
    static const std::string strBmp = EncodeTestCard(PictureKind::Bmp);
    static const std::string strJpeg = EncodeTestCard(PictureKind::Jpeg);
    return WriteBytes(strPath, enumKind == PictureKind::Jpeg ? strJpeg : strBmp);
}

int32_t WriteBytes(const std::string& strPath, std::string_view strBytes)
{
    return Write(strPath, strBytes, std::ios::trunc);
}

int32_t AppendBytes(const std::string& strPath, std::string_view strBytes)
{
    return Write(strPath, strBytes, std::ios::app);
}

bool FileExists(const std::string& strPath)
{
    std::error_code error;
    return std::filesystem::is_regular_file(NativePath(strPath), error);
}

} // namespace StandIn
