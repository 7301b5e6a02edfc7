#include "UtilsU.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

QUrl documentUrl(const QString &name)
{
    // A scheme is letters before a colon; a single letter would be a drive,
    // which never reaches us here, so two at least.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(name).hasMatch())
        return QUrl(name);
    return QUrl::fromLocalFile(name);
}

void LaunchDocument(const QString &name, std::function<void()> notOpened, const QString &opener)
{
    const QUrl url = documentUrl(name);
    // QDesktopServices counts a document opened as soon as xdg-open has
    // started; xdg-open tells only by its exit code, once it has tried every
    // browser it knows, that there is none.
    const QString program =
        opener.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : opener;
    if (program.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            notOpened();
        return;
    }
    auto *process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process,
        [process, notOpened](int exitCode, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || exitCode != 0)
                notOpened();
            process->deleteLater();
        });
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, notOpened](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            notOpened();
            process->deleteLater();
        });
    process->start(program, {url.toString(QUrl::FullyEncoded)});
}
