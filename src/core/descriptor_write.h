#pragma once
// Writing a whole buffer to a POSIX file descriptor, as the settings file and the exports do
// before they rename their files into place.

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace qinghe {

// Writes every byte, going on after a short write or an interrupted call; false on an error
// (errno tells which).
inline bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace qinghe
