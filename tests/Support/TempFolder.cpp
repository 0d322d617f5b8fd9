/*
 * Creates a randomly named folder under the system's temporary directory, reads, writes and lists
 * files in it, and removes it with its contents at the end.
 */
#include "Support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

namespace Kelvane::Testing
{

namespace fs = std::filesystem;

CTempFolder::CTempFolder()
{
    std::random_device random;
    // A name that is already taken gives false and leads to another draw, so two objects never
    // share a folder.
    do
    {
        m_path = fs::temp_directory_path() / ("kelvane-" + std::to_string(100'000'000 + random() % 900'000'000));
    } while (!fs::create_directory(m_path));
}

CTempFolder::~CTempFolder()
{
    // Takes the error instead of an exception, which would end the program if it left a
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::vector<std::string> CTempFolder::Files() const
{
    std::vector<std::string> vecNames;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_path))
    {
        if (entry.is_regular_file())
        {
            vecNames.push_back(entry.path().lexically_relative(m_path).generic_u8string());
        }
    }
    // The iterator's order is unspecified, so tests could not compare the list without this.
    std::sort(vecNames.begin(), vecNames.end());
    return vecNames;
}

std::string CTempFolder::Read(const std::string& strName) const
{
    std::ifstream file(m_path / fs::u8path(strName), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void CTempFolder::Write(const std::string& strName, const std::string& strBytes) const
{
    std::ofstream(m_path / fs::u8path(strName), std::ios::binary) << strBytes;
}

} // namespace Kelvane::Testing
