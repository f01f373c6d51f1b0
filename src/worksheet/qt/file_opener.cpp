#include "worksheet/qt/file_opener.h"

#include <QProcess>
#include <QStringList>

namespace qinghe {

bool open_with_default_application(const QString& path, int wait_ms) {
    // xdg-open answers a file nothing opens by its exit status, which a started process
    // alone does not tell.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({path});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (opener->waitForFinished(wait_ms)) {
        const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return opened;
    }
    // The viewer runs under the opener: let both go on, and free the process when it ends.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}

}  // namespace qinghe
