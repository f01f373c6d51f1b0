#pragma once
// Handing an exported file to the desktop's default application for its type.

#include <QString>

namespace qinghe {

// Opens `path` with the desktop's default application; false when none took it: the
// desktop's opener is missing, or it reports that nothing opens the file. Waits at most
// `wait_ms` for that report; an opener still running then (one that stays until its
// viewer closes) counts as the file opened.
bool open_with_default_application(const QString& path, int wait_ms = 3000);

}  // namespace qinghe
