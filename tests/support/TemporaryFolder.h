/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace Velquor {

/// An empty folder that is removed with its content.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "velquor-XXXXXX";
        // Writes the unique name over the X's in place.
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        _path = name;
    }
    // A copy's destructor would remove the folder under the other.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Keeps the destructor from throwing.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace Velquor
