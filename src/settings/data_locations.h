#pragma once
// Where the settings file and the records folder live.
//
// A program whose folder holds a writable "data" folder, or none and can be written, runs
// portable: data/config.abc and 出题记录 beside the program, so copied folders and the files
// already in them keep working. An installed program (a folder the user cannot write) keeps
// the same config.abc in the user's configuration folder and the records in the user's
// documents folder. A data folder the user can read but not write (a copied folder on a
// read-only medium, say) counts as installed, so saves are not lost; its config.abc is the
// first settings of the user's folder. The caller gathers the facts; deciding needs no file
// system.

#include <filesystem>

namespace qinghe {

struct DataLocationFacts {
    std::filesystem::path program_folder;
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

DataLocations resolve_data_locations(const DataLocationFacts& facts);

}  // namespace qinghe
