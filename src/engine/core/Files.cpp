#include "engine/core/Files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Velquor::Files {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::optional<std::string> Read(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::string temporary = path.string() + ".XXXXXX";
    const File file(fdopen(mkstemp(temporary.data()), "wb"), std::fclose);
    const bool replaced = file &&
                          (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
                          std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0 &&
                          std::rename(temporary.c_str(), path.c_str()) == 0;
    if (replaced) return;
    const int error = errno;
    if (file) unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

}  // namespace Velquor::Files
