// The names of captured pictures, whose parts come from devices and users. A picture never leaves its folder.

#include "Scene.h"

#include <boost/locale/encoding_utf.hpp>

#include <set>

namespace Kelvane::Fuzz
{
namespace
{

constexpr char Separators[] = "/\\";
constexpr size_t LongestPath = 259;
/// Leaves enough of any name to absorb every cut.
constexpr size_t RoomyFolder = 200;

PictureCaptureParam MakeRequest(CInput& input)
{
    PictureCaptureParam request;
    input.Fill(request.strNamePart1, request.strNamePart2, request.strNamePart3, request.strNamePart4,
               request.strDefaultName, request.iPictureFormat, request.tCaptureTime);
    request.iNameMode = static_cast<int32_t>(input.UpTo(PictureNameMode::Parts31Time + 1));
    request.strName = input.Flag() ? input.Text() : std::string();
    request.strDirectory = "pictures" + std::string(input.UpTo(LongestPath), 'd');
    request.strDirectory += input.Flag() ? input.Text() : std::string();
    return request;
}

/// As the platform reads it, and without the separator that it may end in.
std::string FolderOf(const PictureCaptureParam& struRequest)
{
    std::string strFolder = struRequest.strDirectory.c_str();
    if (strFolder.find_last_of(Separators) == strFolder.size() - 1)
    {
        strFolder.pop_back();
    }
    return strFolder;
}

void CheckPath(const std::string& strPath, const std::string& strFolder)
{
    const size_t nSeparator = strPath.find_last_of(Separators);
    Require(strPath.substr(0, nSeparator) == strFolder, "the picture to be in its folder");

    const std::string strName = strPath.substr(nSeparator + 1);
    const std::string strExtension = strName.substr(std::min(strName.rfind('.'), strName.size()));
    Require(strExtension == ".jpg" || strExtension == ".bmp", "a picture's extension");
    Require(strName.find_first_of(":*?\"<>|") == std::string::npos, "only what a file name can hold");
    Require(strFolder.size() > RoomyFolder || boost::locale::conv::utf_to_utf<char16_t>(strPath).size() <= LongestPath,
            "a path within the limit");
}

} // namespace

void Run(const uint8_t* pData, size_t nSize)
{
    CInput input(pData, nSize);
    CScene scene;
    IPlayback& playback = scene.CreatePlayback();
    const PictureCaptureParam struRequest = MakeRequest(input);
    std::set<std::string> setPaths;
    scene.Answer("ZORVA_Get24BitPictureFile", input,
                 [&](const StandIn::CCall& call)
                 {
                     CheckPath(call.Text(3), FolderOf(struRequest));
                     setPaths.insert(call.Text(3));
                 });

    // They wait together, so all but the first find their name taken. The eleventh has a number of two digits.
    const size_t nPictures = input.Rarely() ? 12 : 1 + input.UpTo(2);
    for (size_t i = 0; i < nPictures; ++i)
    {
        playback.CapturePicture(struRequest);
    }
    scene.RunAll();
    Require(setPaths.size() == nPictures, "a path of its own for each picture");
}

} // namespace Kelvane::Fuzz
