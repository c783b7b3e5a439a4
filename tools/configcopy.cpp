/*
 * Copies a configuration and the files it names into one directory and rewrites the copy to match.
 * copyConfigData copies the configuration first, then parses that copy and walks the children of
 * its root element. Product images keep their relative paths, while the other named files get a
 * flat name that replaces the element's text. Each name taken from the configuration is resolved
 * through namedFile, and the changed document is written back last.
 */
#include "configcopy.h"

#include "buildutils.h"
#include "errors.h"
#include "fileio.h"
#include "fileutils.h"
#include "offlinemetadata.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace OmbrixTools {

namespace {

// The top-level elements whose text names a file, the same set the trimmed configuration copy reads.
const QStringList &fileElements()
{
    // ProductImages is not listed, as its file names sit in nested elements that copyProductImages
    // reads.
    static const QStringList elements {QStringLiteral("InstallerWindowIcon"),
                                       QStringLiteral("InstallerApplicationIcon"),
                                       QStringLiteral("Logo"),
                                       QStringLiteral("Watermark"),
                                       QStringLiteral("Banner"),
                                       QStringLiteral("Background"),
                                       QStringLiteral("PageListPixmap"),
                                       QStringLiteral("StyleSheet"),
                                       QStringLiteral("ControlScript")};
    return elements;
}

// The file a configuration names, below the configuration's directory. Absolute names and names that
// lead out of it are refused: the configuration must not carry files from elsewhere into an installer.
QFileInfo namedFile(const QDir &base, const QString &name, const QString &tag)
{
    const QString directory = QDir::cleanPath(base.absolutePath());
    // Cleaning resolves ".." in the text of the path: below /a/cfg, "img/../logo.png" becomes
    // /a/cfg/logo.png and passes, while "../logo.png" becomes /a/logo.png and is refused.
    const QString path = QDir::cleanPath(directory + QLatin1Char('/') + name);
    // A name such as "." cleans to the directory itself and passes here; copyNamedFile then skips
    // it as a directory.
    if (QDir::isAbsolutePath(name) || (path != directory && !Ombrix::isInsideDirectory(path, directory))) {
        throw Ombrix::Error(
            QStringLiteral("The file \"%1\" named by <%2> does not lie in the directory of the "
                           "configuration.")
                .arg(name, tag));
    }
    return QFileInfo(path);
}

void copyProductImages(const QDomElement &images, const QDir &base, const QString &targetDir)
{
    for (QDomElement image = images.firstChildElement(QStringLiteral("ProductImage")); !image.isNull();
         image = image.nextSiblingElement(QStringLiteral("ProductImage"))) {
        for (QDomElement file = image.firstChildElement(QStringLiteral("Image")); !file.isNull();
             file = file.nextSiblingElement(QStringLiteral("Image"))) {
            const QFileInfo source = namedFile(base, file.text(), QStringLiteral("Image"));
            // The element's text is not changed for these images, so the copy has to keep the
            // relative path: "img/a.png" goes to img/a.png below targetDir.
            const QString target = targetDir + QLatin1Char('/') + QDir::cleanPath(file.text());
            copyWithException(source.absoluteFilePath(), target, QStringLiteral("Image"));
            copyHighDPIImage(source, QStringLiteral("Image"), target);
        }
    }
}

void copyNamedFile(QDomElement &element, const QDir &base, const QString &targetDir)
{
    const QString text = element.text();
    if (text.isEmpty())
        return;
    static const QRegularExpression separators(QStringLiteral("[\\\\/.:]"));
    // Flattening the whole path keeps the subdirectory in the name: "img/logo.png" becomes
    // "img_logo_png", and with the suffix added below "img_logo_png.png".
    QString newName = text;
    newName.replace(separators, QStringLiteral("_"));

    const QString tag = element.tagName();
    QFileInfo source;
    QString target;
    // This element names its icon without the extension: "img/icon" is read from img/icon.png and
    // copied to img_icon.png, and the element's new text is "img_icon", again without it.
    if (tag == QLatin1String("InstallerApplicationIcon")) {
        source = namedFile(base, text + QLatin1String(".png"), tag);
        target = targetDir + QLatin1Char('/') + newName + QLatin1String(".png");
    } else {
        source = namedFile(base, text, tag);
        const QString suffix = source.completeSuffix();
        if (!suffix.isEmpty())
            newName += QLatin1Char('.') + suffix;
        target = targetDir + QLatin1Char('/') + newName;
    }
    // Must come before the replacement below: an element whose text names no existing file keeps
    // that text.
    if (!source.exists() || source.isDir())
        return;
    // The text was not empty, so there is a first child to replace. DOM nodes are shared handles,
    // so the change reaches the document that copyConfigData saves.
    element.replaceChild(element.ownerDocument().createTextNode(newName), element.firstChild());
    copyWithException(source.absoluteFilePath(), target, tag);
    copyHighDPIImage(source, tag, target);
}

} // namespace

void copyHighDPIImage(const QFileInfo &source, const QString &kind, const QString &targetPath)
{
    const QFileInfo variant(source.dir(), source.baseName() + QLatin1String("@2x.") + source.suffix());
    if (!variant.exists())
        return;
    const QFileInfo target(targetPath);
    copyWithException(variant.absoluteFilePath(),
                      target.absolutePath() + QLatin1Char('/') + target.baseName() + QLatin1String("@2x.")
                          + target.suffix(),
                      kind);
}

void copyConfigData(const QString &configFile, const QString &targetDir)
{
    qDebug() << "Begin to copy configuration file and data.";
    const QString source = QFileInfo(configFile).absoluteFilePath();
    const QString target = targetDir + QLatin1String("/config.xml");
    copyWithException(source, target, QStringLiteral("configuration"));
    Ombrix::setDefaultFilePermissions(target, Ombrix::NonExecutable);

    QFile file(target);
    Ombrix::openForRead(&file);
    QDomDocument document;
    parseXml(file.readAll(), &document);
    // The same QFile object is opened again for writing after the loop, so it has to be closed
    // here.
    file.close();

    // Names are relative to the original configuration, not to its copy in targetDir.
    const QDir base(QFileInfo(configFile).absolutePath());
    // This list is live, but the loop changes only text inside the children, so the indexes stay
    // valid.
    const QDomNodeList children = document.documentElement().childNodes();
    for (int i = 0; i < children.count(); ++i) {
        QDomElement element = children.at(i).toElement();
        // Comments and text between the elements convert to a null element.
        if (element.isNull())
            continue;
        qDebug().noquote()
            << QStringLiteral("Read dom element: <%1>%2</%1>.").arg(element.tagName(), element.text());
        if (element.tagName() == QLatin1String("ProductImages"))
            copyProductImages(element, base, targetDir);
        else if (fileElements().contains(element.tagName()))
            copyNamedFile(element, base, targetDir);
    }

    // Reached only when no copy has thrown; after a failure in the loop, config.xml in targetDir
    // still holds the original names.
    Ombrix::openForWrite(&file);
    QTextStream stream(&file);
    document.save(stream, 4);
    // The text passes through two buffers, the stream's and the file's. Flushing both before the
    // checks makes a late write error, such as a full disk, show up here as an exception.
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.flush())
        throw Ombrix::Error(
            QStringLiteral("Cannot write the configuration \"%1\": %2").arg(target, file.errorString()));
    qDebug() << "done.\n";
}

} // namespace OmbrixTools
