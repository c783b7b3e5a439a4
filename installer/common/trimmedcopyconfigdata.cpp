#include "trimmedcopyconfigdata.h"

#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "settings.h"
#include "xmlnesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

namespace Ombrix {

namespace {

// Source file (absolute path) and the suffix the element implies, to the flat name the file was
// copied under.
using CopiedFiles = QHash<QPair<QString, QString>, QString>;

// Opens the copy with the payload file functions' messages ("reading" or "writing").
void openCopy(QFile *file, QIODevice::OpenMode mode)
{
    if (file->open(mode))
        return;
    const char *text = mode == QIODevice::ReadOnly
        ? QT_TRANSLATE_NOOP("Ombrix", "Cannot open file \"%1\" for reading: %2")
        : QT_TRANSLATE_NOOP("Ombrix", "Cannot open file \"%1\" for writing: %2");
    throw Error(QCoreApplication::translate("Ombrix", text)
                    .arg(QDir::toNativeSeparators(file->fileName()), file->errorString()));
}

// The file suffix the configuration implies for the element's value, or a null text when the element
// holds no file. Only these elements are file names; any other text that happens to name an existing
// path (a program to run, an argument) is left as it is.
QString fileSuffix(const QDomElement &element)
{
    static const QStringList fileKeys {
        QStringLiteral("InstallerWindowIcon"), QStringLiteral("Logo"),
        QStringLiteral("Watermark"),           QStringLiteral("Banner"),
        QStringLiteral("Background"),          QStringLiteral("PageListPixmap"),
        QStringLiteral("StyleSheet"),          QStringLiteral("ControlScript")};

    const QDomElement parent = element.parentNode().toElement();
    const QDomElement root = element.ownerDocument().documentElement();
    if (parent == root) {
        if (element.tagName() == QLatin1String("InstallerApplicationIcon"))
            return Settings::systemIconSuffix(); // stored without it
        if (fileKeys.contains(element.tagName()))
            return QLatin1String("");
        return QString();
    }
    // ProductImages / ProductImage / Image
    const QDomElement images = parent.parentNode().toElement();
    if (element.tagName() == QLatin1String("Image") && parent.tagName() == QLatin1String("ProductImage")
        && images.tagName() == QLatin1String("ProductImages") && images.parentNode() == root) {
        return QLatin1String("");
    }
    return QString();
}

QString flatName(QString reference)
{
    for (const QChar c : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char('.'), QLatin1Char(':')})
        reference.replace(c, QLatin1Char('_'));
    return reference;
}

void copyChildElements(const QDomNodeList &nodes, const QDir &sourceDir, const QString &targetDir,
                       CopiedFiles *copied)
{
    for (int i = 0; i < nodes.count(); ++i) {
        QDomElement element = nodes.at(i).toElement();
        if (element.isNull())
            continue;
        copyChildElements(element.childNodes(), sourceDir, targetDir, copied);

        const QString suffix = fileSuffix(element);
        const QString reference = element.text();
        if (suffix.isNull() || reference.isEmpty())
            continue;
        const QFileInfo sourceInfo(sourceDir.absoluteFilePath(reference + suffix));
        if (!sourceInfo.exists() || sourceInfo.isDir())
            continue;

        const QString sourcePath = sourceInfo.absoluteFilePath();
        const QPair<QString, QString> key(sourcePath, suffix);
        QString name = copied->value(key);
        if (name.isEmpty()) {
            name = flatName(reference);
            const QString targetFile = targetDir + QDir::separator() + name + suffix;
            if (!QFile::copy(sourcePath, targetFile)) {
                throw Error(QCoreApplication::translate("Ombrix", "Cannot copy file \"%1\" to \"%2\".")
                                .arg(sourcePath, targetFile));
            }
            copied->insert(key, name);
        }
        while (element.hasChildNodes())
            element.removeChild(element.firstChild());
        element.appendChild(element.ownerDocument().createTextNode(name));
    }
}

} // namespace

void copyConfigChildElements(QDomDocument &document, const QDomNodeList &nodes, const QString &sourceDir,
                             const QString &targetDir)
{
    Q_UNUSED(document) // the nodes know their document
    CopiedFiles copied;
    copyChildElements(nodes, QDir(sourceDir), targetDir, &copied);
}

void trimmedCopyConfigData(const QString &source, const QString &target,
                           const QStringList &elementsToRemoveTags)
{
    qCDebug(lcDeveloperBuild) << "Copying configuration file and associated data.";

    const QString targetDir = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(targetDir)) {
        throw Error(QCoreApplication::translate("Ombrix", "Cannot create directory \"%1\".").arg(targetDir));
    }

    QFile sourceFile(source);
    if (!sourceFile.copy(target)) {
        throw Error(QCoreApplication::translate("Ombrix", "Cannot copy file \"%1\" to \"%2\": %3")
                        .arg(source, target, sourceFile.errorString()));
    }
    // A copy of a resource is read-only.
    setDefaultFilePermissions(target, NonExecutable);

    QFile targetFile(target);
    openCopy(&targetFile, QIODevice::ReadOnly);
    const QByteArray content = targetFile.readAll();
    QDomDocument document;
    if (checkXmlNesting(content))
        document.setContent(content); // a document that does not parse stays empty
    targetFile.close();

    for (const QString &tag : elementsToRemoveTags) {
        // Looked up afresh each time: an element inside one removed before is gone with its parent.
        for (QDomNodeList found = document.elementsByTagName(tag); !found.isEmpty();
             found = document.elementsByTagName(tag)) {
            QDomNode element = found.at(0);
            element.parentNode().removeChild(element);
            qCDebug(lcDeveloperBuild).noquote() << "Removed dom element from target file:" << tag;
        }
    }

    copyConfigChildElements(document, document.documentElement().childNodes(),
                            QFileInfo(source).absolutePath(), targetDir);

    openCopy(&targetFile, QIODevice::WriteOnly);
    QTextStream stream(&targetFile);
    document.save(stream, 4); // in the encoding the document's declaration names, else UTF-8
    stream.flush();
    if (stream.status() != QTextStream::Ok || !targetFile.flush()) {
        throw Error(QCoreApplication::translate("Ombrix", "Cannot write installer configuration to %1: %2")
                        .arg(target, targetFile.errorString()));
    }
    targetFile.close();

    qCDebug(lcDeveloperBuild) << "Finished copying configuration data.";
}

} // namespace Ombrix
