#include "settings/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "core/descriptor_write.h"

namespace qinghe {
namespace {

// The rename itself only survives a power cut once the folder's entry is on disk.
void flush_folder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// mkstemp fills the six X with letters and digits.
constexpr std::string_view kTemporarySuffix = "XXXXXX";

std::string temporary_prefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".";
}

bool is_temporary_of(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kTemporarySuffix.size() || !name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

}  // namespace

bool replace_by_rename(const std::filesystem::path& temporary,
                       const std::filesystem::path& target) {
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

bool write_file_replacing(const std::filesystem::path& target_path, std::string_view bytes,
                          const ReplaceStep& replace) {
    std::error_code error;
    std::filesystem::path target = target_path;
    // Renaming over a link would replace the link, not the file the user keeps it at.
    if (std::filesystem::is_symlink(target, error)) {
        target = std::filesystem::weakly_canonical(target, error);
        if (error)
            return false;
    }
    struct stat old_status {};
    const bool target_exists = ::stat(target.c_str(), &old_status) == 0;
    // A read-only settings file stays as it is, as the platform's own write fails on it.
    if (target_exists && ::access(target.c_str(), W_OK) != 0)
        return false;

    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string temporary_name = temporary_prefix(target);
    temporary_name.append(kTemporarySuffix);
    std::string temporary = (folder / temporary_name).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;

    const mode_t mode = target_exists ? (old_status.st_mode & 07777) : 0644;
    // mkstemp makes the file private; the settings keep the old file's mode. A mode that
    // cannot be set is no reason to lose the save.
    (void)::fchmod(descriptor, mode);
    bool ok = write_all(descriptor, bytes) && ::fsync(descriptor) == 0;
    ok = (::close(descriptor) == 0) && ok;
    if (ok)
        ok = replace(temporary, target);
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    flush_folder(folder);
    return true;
}

int remove_stale_temporaries(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    const std::string prefix = temporary_prefix(target);
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code entry_error;
        if (!entry.is_regular_file(entry_error) || entry.is_symlink(entry_error))
            continue;
        if (is_temporary_of(entry.path().filename().string(), prefix) &&
            std::filesystem::remove(entry.path(), entry_error)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace qinghe
