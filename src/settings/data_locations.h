#pragma once
// Where the settings file and the records folder live.
//
// The folder's shape decides. A program inside an install tree (its folder is …/bin and
// …/share/qinghe-suanpan is beside it) with no "data" folder beside it is installed: it keeps
// config.abc in the user's configuration folder and the records in the user's documents
// folder, however the install folder may be written (root under /usr/local, a user under
// ~/.local). Any other program — a copied folder, or one with a "data" folder beside it —
// runs portable: data/config.abc and 出题记录 beside the program, so copied folders and the
// files already in them keep working. A portable folder that cannot take the files (a
// read-only medium) falls back to the user's folders so saves are not lost; its
// data/config.abc is then the first settings of the user's file. The caller gathers the
// facts; deciding needs no file system.

#include <filesystem>

namespace qinghe {

struct DataLocationFacts {
    std::filesystem::path program_folder;
    bool in_install_tree = false;  // program_folder is …/bin beside …/share/qinghe-suanpan
    bool program_folder_writable = false;
    bool data_folder_exists = false;  // program_folder/data is a folder
    bool data_folder_writable = false;
    std::filesystem::path config_folder;     // the user's, for this program
    std::filesystem::path documents_folder;  // the user's documents
};

struct DataLocations {
    bool portable = true;
    std::filesystem::path settings_file;  // .../config.abc
    std::filesystem::path records_base;   // the folder that holds 出题记录
    // The read-only portable settings to start from while settings_file does not exist yet;
    // empty when there are none.
    std::filesystem::path first_settings_file;
};

inline constexpr const char* kSettingsFileName = "config.abc";
inline constexpr const char* kDataFolderName = "data";
// The install tree's data folder, relative to the install prefix; the program's folder is
// the prefix's "bin".
inline constexpr const char* kInstalledDataFolder = "share/qinghe-suanpan";
inline constexpr const char* kInstalledProgramFolderName = "bin";

DataLocations resolve_data_locations(const DataLocationFacts& facts);

}  // namespace qinghe
