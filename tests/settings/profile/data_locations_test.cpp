// Portable or installed: where the settings file and the records folder go.
#include "settings/data_locations.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

// The ten cases fit one rule. Where a data folder exists, its being writable decides, even inside
// an install tree. Where there is none, the program is portable only outside an install tree and
// in a writable program folder.
TEST(DataLocations, TheFoldersShapeDecidesAndAFolderThatCannotTakeTheFilesFallsBack) {
    struct Case {
        // Names the case in failure messages; paths mentioned in it are not passed to the
        // resolver.
        const char* what;
        bool install_tree;
        bool program_writable;
        bool data_exists;
        bool data_writable;
        bool portable;
    };
    for (const Case& c : {
             Case{"fresh copy in a folder the user owns", false, true, false, false, true},
             Case{"copied folder with its data", false, true, true, true, true},
             Case{"read-only folder whose data the user may write", false, false, true, true, true},
             Case{"installed under /usr/bin", true, false, false, false, false},
             Case{"installed by root under /usr/local", true, true, false, false, false},
             Case{"installed by the user under ~/.local", true, true, false, false, false},
             Case{"install tree with a data folder beside the program", true, true, true, true,
                  true},
             Case{"copied folder on a read-only medium", false, false, false, false, false},
             Case{"read-only folder with a read-only data folder", false, false, true, false,
                  false},
             Case{"data is read-only though the folder is not", false, true, true, false, false},
         }) {
        DataLocationFacts facts;
        // The three paths stay the same for all cases, so only the four flags can change the
        // outcome.
        facts.program_folder = "/opt/qinghe";
        facts.in_install_tree = c.install_tree;
        facts.program_folder_writable = c.program_writable;
        facts.data_folder_exists = c.data_exists;
        facts.data_folder_writable = c.data_writable;
        facts.config_folder = "/home/pupil/.config/qinghe-suanpan";
        facts.documents_folder = "/home/pupil/文档";
        const DataLocations where = resolve_data_locations(facts);
        EXPECT_EQ(where.portable, c.portable) << c.what;
        if (c.portable) {
            // Settings go into the data folder, but the base for records is the program folder
            // itself.
            EXPECT_EQ(where.settings_file, "/opt/qinghe/data/config.abc") << c.what;
            EXPECT_EQ(where.records_base, "/opt/qinghe") << c.what;
        } else {
            EXPECT_EQ(where.settings_file, "/home/pupil/.config/qinghe-suanpan/config.abc")
                << c.what;
            EXPECT_EQ(where.records_base, "/home/pupil/文档") << c.what;
            // Values kept in a read-only data folder are where the user's settings start.
            EXPECT_EQ(where.first_settings_file, c.data_exists ? "/opt/qinghe/data/config.abc" : "")
                << c.what;
        }
    }
}

TEST(DataLocations, InstalledWithoutADocumentsFolderKeepsRecordsInTheConfigFolder) {
    // documents_folder is deliberately left unset. The records then share the config folder with
    // the settings and do not go back to the program folder, here /usr/bin.
    DataLocationFacts facts;
    facts.program_folder = "/usr/bin";
    facts.in_install_tree = true;
    facts.config_folder = "/home/pupil/.config/qinghe-suanpan";
    const DataLocations where = resolve_data_locations(facts);
    EXPECT_FALSE(where.portable);
    EXPECT_EQ(where.records_base, "/home/pupil/.config/qinghe-suanpan");
}

}  // namespace
}  // namespace qinghe
