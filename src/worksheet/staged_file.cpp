/*
 * Replaces a file by writing the new bytes to a hidden temporary in the same folder, then renaming
 * it over the target. write() has to succeed before commit() has anything to rename. Between the
 * two, aside_ names the temporary, and discard() removes it on failure, on a second write or on
 * destruction. Errors come back as text, empty on success.
 */
#include "worksheet/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/descriptor_write.h"
#include "worksheet/output_file.h"

namespace qinghe {

namespace {

std::string reason_of(int error) {
    switch (error) {
        case ENOSPC:
            return "the disk is full";
        case EDQUOT:
            return "the disk quota is used up";
        default:
            return std::strerror(error);
    }
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a new file gets (the umask applied), or the one the replaced file had.
mode_t mode_for(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

StagedFile::StagedFile(std::string path) : path_(std::move(path)) {
    // Renaming over a link would replace the link, not the file the user keeps it at.
    std::error_code error;
    if (std::filesystem::is_symlink(path_, error)) {
        // The link's target need not exist yet; if it cannot be resolved, the path stays that of
        // the link itself.
        const std::filesystem::path target = std::filesystem::weakly_canonical(path_, error);
        if (!error)
            path_ = target.string();
    }
}

StagedFile::~StagedFile() {
    discard();
}

void StagedFile::discard() {
    if (!aside_.empty())
        ::unlink(aside_.c_str());
    aside_.clear();
}

std::string StagedFile::write(std::string_view bytes) {
    discard();
    if (names_non_regular_file(path_))
        return "it is not a regular file, so it was left as it is";
    // The same folder keeps the rename within one file system, which rename needs. mkostemp fills
    // in the six X's in place.
    std::string aside = folder_of(path_) + "/." + name_of(path_) + ".XXXXXX";
    const int descriptor = ::mkostemp(aside.data(), O_CLOEXEC);
    if (descriptor < 0)
        return reason_of(errno);
    aside_ = aside;
    // mkostemp creates the file for its owner alone, so the mode is set explicitly; the flush
    // comes before any rename.
    const bool written = write_all(descriptor, bytes) &&
                         ::fchmod(descriptor, mode_for(path_)) == 0 && ::fsync(descriptor) == 0;
    // Saved now, since close and unlink may overwrite errno.
    const int error = errno;
    if (::close(descriptor) != 0 && written) {
        const int close_error = errno;
        discard();
        return reason_of(close_error);
    }
    if (!written) {
        discard();
        return reason_of(error);
    }
    return {};
}

std::string StagedFile::commit() {
    if (aside_.empty())
        return "nothing was written";
    if (std::rename(aside_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        discard();
        return reason_of(error);
    }
    // The temporary name is gone after the rename, so the destructor must have nothing left to
    // unlink.
    aside_.clear();
    return {};
}

std::string write_whole_file(const std::string& path, std::string_view bytes) {
    StagedFile file(path);
    std::string error = file.write(bytes);
    return error.empty() ? file.commit() : error;
}

}  // namespace qinghe
