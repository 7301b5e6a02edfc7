#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A program folder of a benchmark's own, holding one of the learner's files,
// written before the runs and removed after them.
class BenchFolder
{
public:
    BenchFolder(const char *fileName, const QByteArray &content)
        : m_fileName(QString::fromLatin1(fileName))
    {
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the benchmark's %s", fileName);
    }

    // With its trailing separator, as the program state takes it.
    QString appDir() const { return m_folder.path() + QLatin1Char('/'); }
    QString path() const { return appDir() + m_fileName; }

private:
    QTemporaryDir m_folder;
    QString m_fileName;
};
