#pragma once
// Where an export may write: a file that is not there yet, or a regular file it replaces.

#include <string>

namespace qinghe {

// True when something stands at `path` that an export must not replace: a device such as
// /dev/full, a FIFO, a socket or a folder (a link counts as what it points to). Writing
// there as root would put a regular file in its place.
bool names_non_regular_file(const std::string& path);

}  // namespace qinghe
