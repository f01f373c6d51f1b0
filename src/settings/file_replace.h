#pragma once
// Replacing a file so that a crash or a full disk never leaves it truncated: the new bytes go
// to a temporary file beside the target, which is flushed and then renamed over it.

#include <filesystem>
#include <functional>
#include <string_view>

namespace qinghe {

// Moves the finished temporary file over the target; false when it could not.
using ReplaceStep = std::function<bool(const std::filesystem::path& temporary,
                                       const std::filesystem::path& target)>;

bool replace_by_rename(const std::filesystem::path& temporary, const std::filesystem::path& target);

// False when the target is read-only or not a regular file, the folder is missing or not writable,
// or any step fails; the temporary file is removed and the old target is untouched.
bool write_file_replacing(const std::filesystem::path& target, std::string_view bytes,
                          const ReplaceStep& replace = replace_by_rename);

// A process killed in the middle of a replace leaves its temporary file behind. Removes the
// regular files beside `target` named as write_file_replacing() names them ("." + the
// target's name + "." + six letters or digits) and returns how many went.
int remove_stale_temporaries(const std::filesystem::path& target);

}  // namespace qinghe
