/*
 * Turns the gathered facts into the paths for settings and records, choosing between the program's
 * own folder and the user's folders.
 */
#include "settings/data_locations.h"

namespace qinghe {

DataLocations resolve_data_locations(const DataLocationFacts& facts) {
    const bool copied_folder = facts.data_folder_exists || !facts.in_install_tree;
    const bool takes_the_files =
        facts.data_folder_exists ? facts.data_folder_writable : facts.program_folder_writable;
    const bool portable = copied_folder && takes_the_files;
    // Without a documents folder the records still go somewhere the user can write.
    const std::filesystem::path& documents =
        facts.documents_folder.empty() ? facts.config_folder : facts.documents_folder;
    // Without a configuration folder there is nowhere else for the settings, so even an installed
    // program gets the portable paths.
    if (portable || facts.config_folder.empty()) {
        return {true,
                facts.program_folder / kDataFolderName / kSettingsFileName,
                facts.program_folder,
                {}};
    }
    DataLocations installed{false, facts.config_folder / kSettingsFileName, documents, {}};
    // A data folder seen here is one that cannot be written, since a writable one has returned
    // above.
    if (facts.data_folder_exists)
        installed.first_settings_file = facts.program_folder / kDataFolderName / kSettingsFileName;
    return installed;
}

}  // namespace qinghe
