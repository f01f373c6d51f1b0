#pragma once
// The settings file and records folder of this run, from the program's folder and the
// user's standard folders (see settings/data_locations.h for the rule).

#include <QString>

#include "settings/data_locations.h"

namespace qinghe {

// The user's configuration folder for this program: $XDG_CONFIG_HOME/qinghe-suanpan; empty
// when the user has no home folder.
QString user_config_folder();

// Decides for the program in `program_folder` (the running program's folder when empty).
DataLocations locate_data_folders(const QString& program_folder = {});

QString to_qt_path(const std::filesystem::path& path);

// Makes the folder of the settings file and removes the temporary files a killed save left
// there. A folder that cannot be made is not reported: the defaults simply stay.
void prepare_settings_folder(const QString& settings_file);

// Copies the read-only portable settings into the user's settings file while that does not
// exist yet, so a folder copied to a read-only place keeps its values.
void carry_first_settings(const DataLocations& locations);

}  // namespace qinghe
