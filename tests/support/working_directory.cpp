// A fresh temporary working directory holding the game's pictures and table, made current for one test.
#include "working_directory.h"

#include <QDir>
#include <QFile>

WorkingDirectory::WorkingDirectory() : previous_(QDir::currentPath())
{
    const QDir assets(QStringLiteral(ORBALO_ASSETS_DIR));
    for (const QString& name : assets.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        QFile::copy(assets.filePath(name), dir_.filePath(name));
    QDir::setCurrent(dir_.path());
}

WorkingDirectory::~WorkingDirectory()
{
    QDir::setCurrent(previous_);
    // Undo any read-only permissions a test set, so the folder can be removed.
    QDir dir(dir_.path());
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void WorkingDirectory::remove(const QString& name) const
{
    QFile::remove(file(name));
}

void WorkingDirectory::write(const QString& name, const QByteArray& bytes) const
{
    QFile out(file(name));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(bytes);
}

QByteArray WorkingDirectory::read(const QString& name) const
{
    QFile in(file(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
