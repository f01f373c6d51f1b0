#pragma once
// A file written aside and put in its place only when told. A failure never leaves half a
// file; several files can be written as one, all of them or none, by writing each aside
// before any is put in place; and a failure says why in plain words, a full disk as a
// full disk.

#include <string>
#include <string_view>

namespace qinghe {

class StagedFile {
  public:
    // `path` in the file system's own bytes.
    explicit StagedFile(std::string path);
    // The file aside goes unless it was put in place.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes `bytes` to a new file beside the target and flushes them to the disk; why it
    // could not, or empty. Something at the path that is not a regular file (a device, a
    // FIFO, a folder) is refused and left alone.
    std::string write(std::string_view bytes);
    // Puts the written file in place of the target; why it could not, or empty.
    std::string commit();

  private:
    void discard();

    std::string path_;
    std::string aside_;  // empty: nothing written aside, or already in place
};

// `bytes` written to `path` as one step: aside, then in place.
std::string write_whole_file(const std::string& path, std::string_view bytes);

}  // namespace qinghe
