#ifndef OMBRIX_FIXTURETREE_H
#define OMBRIX_FIXTURETREE_H

#include "testhelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtTest>

// Builds fixture entries below root: "dir/" a directory, "file=content" a file, "link->target" a
// symbolic link. Parents are created as needed.
inline void createEntries(const QString &root, const QStringList &entries)
{
    QDir dir(root);
    for (const QString &entry : entries) {
        if (entry.endsWith('/')) {
            QVERIFY(dir.mkpath(entry));
        } else if (entry.contains("->")) {
            const QString path = dir.filePath(entry.section("->", 0, 0));
            QVERIFY(dir.mkpath(QFileInfo(path).path()));
            QVERIFY(QFile::link(entry.section("->", 1), path));
        } else {
            const QString path = dir.filePath(entry.section('=', 0, 0));
            QVERIFY(dir.mkpath(QFileInfo(path).path()));
            QVERIFY(writeFixture(path, entry.section('=', 1).toUtf8()));
        }
    }
}

// Every entry below root in the notation of createEntries, sorted; a link shows its stored target.
inline QStringList entryTree(const QString &root)
{
    QStringList lines;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(root).relativeFilePath(info.filePath());
        if (info.isSymLink())
            lines << name + "->" + QFile::symLinkTarget(info.filePath());
        else if (info.isDir())
            lines << name + '/';
        else
            lines << name + '=' + QString::fromUtf8(readAll(info.filePath()));
    }
    lines.sort();
    return lines;
}

#endif // OMBRIX_FIXTURETREE_H
