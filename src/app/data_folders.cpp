/*
 * Gathers facts about the program's folder and the user's standard folders through Qt, and leaves
 * the choice between them to resolve_data_locations. The other functions then ready the chosen
 * places on disk. Paths change between Qt and standard library form in native and to_qt_path,
 * which must use the same file name encoding.
 */
#include "app/data_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/file_replace.h"

namespace qinghe {
namespace {

constexpr char kConfigFolderName[] = "qinghe-suanpan";

std::filesystem::path native(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool is_writable_folder(const QFileInfo& folder) {
    return folder.isDir() && folder.isWritable();
}

// The folder name alone is not enough: the data folder must also be there, looked up from the
// program folder's parent, so a portable copy that merely has the same name does not count as
// installed.
bool is_in_install_tree(const QString& program_folder) {
    const QDir folder(program_folder);
    return folder.dirName() == QLatin1String(kInstalledProgramFolderName) &&
           QFileInfo(folder.filePath(QStringLiteral("../") + QLatin1String(kInstalledDataFolder)))
               .isDir();
}

}  // namespace

QString user_config_folder() {
    // AppConfigLocation would put the organization's folder in between.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return {};  // no home folder: the program stays portable
    return base + QLatin1Char('/') + QLatin1String(kConfigFolderName);
}

QString to_qt_path(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

DataLocations locate_data_folders(const QString& program_folder) {
    const QString folder =
        program_folder.isEmpty() ? QCoreApplication::applicationDirPath() : program_folder;
    const QFileInfo program(folder);
    const QFileInfo data(QDir(folder).filePath(QLatin1String(kDataFolderName)));
    DataLocationFacts facts;
    facts.program_folder = native(folder);
    facts.in_install_tree = is_in_install_tree(folder);
    facts.program_folder_writable = is_writable_folder(program);
    // Existence and writability are separate facts: a read-only folder gives true and false, a
    // missing one false twice.
    facts.data_folder_exists = data.isDir();
    facts.data_folder_writable = is_writable_folder(data);
    const QString config = user_config_folder();
    if (!config.isEmpty())
        facts.config_folder = native(config);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        facts.documents_folder = native(documents);
    return resolve_data_locations(facts);
}

void prepare_settings_folder(const QString& settings_file) {
    if (settings_file.isEmpty())
        return;
    const QFileInfo file(settings_file);
    QDir().mkpath(file.absolutePath());
    remove_stale_temporaries(native(file.absoluteFilePath()));
}

void carry_first_settings(const DataLocations& locations) {
    if (locations.first_settings_file.empty())
        return;
    const QString target = to_qt_path(locations.settings_file);
    const QString source = to_qt_path(locations.first_settings_file);
    // Settings already at the target are never overwritten, so after the first copy later starts
    // stop here.
    if (QFileInfo::exists(target) || !QFileInfo(source).isFile())
        return;
    // main calls this before the window prepares the settings folder, so the folder has to be made
    // here for the copy to succeed.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // The copy keeps the source's read-only bits; the user's own file must be writable.
    if (QFile::copy(source, target))
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace qinghe
