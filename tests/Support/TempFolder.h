#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Kelvane::Testing
{

/// A fresh folder that goes with this object. All texts are UTF-8, and names are relative to the folder.
class CTempFolder
{
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    /// The folder's absolute path with '/' between its parts and none at the end.
    std::string Path() const { return m_path.generic_u8string(); }
    std::string Path(const std::string& strName) const { return Path() + "/" + strName; }

    /// The names of all files below the folder, sorted.
    std::vector<std::string> Files() const;
    std::string Read(const std::string& strName) const;
    void Write(const std::string& strName, const std::string& strBytes = {}) const;

private:
    std::filesystem::path m_path;
};

} // namespace Kelvane::Testing
