// Reading resource projects into the compiler's tree.

#include "rcc.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStack>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Kept on a stack while the elements are open. The closing-tag check compares them with an int
// that is -1 for an unknown name, so no enumerator may be negative.
enum RCCXmlTag { RccTag, ResourceTag, FileTag };

// The order in which the tree's children are walked, and so the layout of the written resource,
// follows the children tables' iteration order. Tables created while this guard lives use the fixed
// hash seed 0, so that the same tree always gives the same bytes as the reference compiler does.
// Hashes other threads create meanwhile get that seed too; nothing depends on their order.
class FixedHashSeed
{
public:
    FixedHashSeed()
        : m_previous(qGlobalQHashSeed())
    {
        // The member initializer has already read the old seed. Read after this call, it would be
        // 0, and the destructor could not tell that a random seed had been in use.
        qSetGlobalQHashSeed(0);
    }
    // Qt accepts only 0 (fixed) and -1 (a fresh random seed).
    ~FixedHashSeed() { qSetGlobalQHashSeed(m_previous == 0 ? 0 : -1); }

private:
    Q_DISABLE_COPY(FixedHashSeed)
    const int m_previous;
};

} // namespace

// Makes a directory with no file behind it, hence the empty QFileInfo. The node is not linked yet:
// the caller sets m_parent and enters it in the parent's table, or keeps it as m_root.
RCCFileInfo *RCCResourceLibrary::newDirectoryNode(const QString &name) const
{
    return new RCCFileInfo(name, QFileInfo(), QLocale::C, QLocale::AnyCountry, RCCFileInfo::Directory);
}

// Merges all projects in m_fileNames into one tree below m_root. The first one that cannot be
// opened or interpreted ends the run with false; nodes added by then are not taken back here.
// m_errorDevice still points to the caller's device after the return.
bool RCCResourceLibrary::readFiles(bool ignoreErrors, QIODevice &errorDevice)
{
    reset();
    m_errorDevice = &errorDevice;
    const FixedHashSeed seed;
    if (m_verbose) {
        m_errorDevice->write(QStringLiteral("Processing %1 files [%2]\n")
                                 .arg(m_fileNames.size())
                                 .arg(int(ignoreErrors))
                                 .toUtf8());
    }
    for (const QString &name : qAsConst(m_fileNames)) {
        QFile file;
        QString fileName = name;
        QString path;
        if (fileName == QLatin1String("-")) {
            fileName = QStringLiteral("(stdin)");
            // Standard input has no directory of its own, so relative file names in it are
            // resolved against the working directory.
            path = QDir::currentPath();
            file.open(stdin, QIODevice::ReadOnly);
        } else {
            file.setFileName(fileName);
            path = QFileInfo(fileName).path();
            if (!file.open(QIODevice::ReadOnly)) {
                m_errorDevice->write(QStringLiteral("Unable to open %1 for reading: %2\n")
                                         .arg(fileName, file.errorString())
                                         .toUtf8());
                return false;
            }
        }
        if (m_verbose)
            m_errorDevice->write(QStringLiteral("Interpreting %1\n").arg(fileName).toUtf8());
        if (!interpretResourceFile(&file, fileName, path, ignoreErrors))
            return false;
    }
    return true;
}

// Opening tags push onto tokens and set prefix, locale and compression; the text inside a file
// element then uses these to add nodes. raiseError() makes atEnd() true, so a misplaced tag ends
// the loop and is reported below it.
bool RCCResourceLibrary::interpretResourceFile(QIODevice *device, const QString &fileName,
                                               QString currentPath, bool ignoreErrors)
{
    // An empty path stays empty, since a slash alone would turn relative file names into absolute
    // ones.
    if (!currentPath.isEmpty() && !currentPath.endsWith(QLatin1Char('/')))
        currentPath += QLatin1Char('/');

    QXmlStreamReader reader(device);
    QStack<RCCXmlTag> tokens;
    QString prefix;
    QLocale::Language language = QLocale::C;
    QLocale::Country country = QLocale::AnyCountry;
    QString alias;
    int compressLevel = m_compressLevel;
    int compressThreshold = m_compressThreshold;

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == m_strings.TAG_RCC) {
                if (!tokens.isEmpty())
                    reader.raiseError(QStringLiteral("expected <RCC> tag"));
                else
                    tokens.push(RccTag);
            } else if (reader.name() == m_strings.TAG_RESOURCE) {
                if (tokens.isEmpty() || tokens.top() != RccTag) {
                    reader.raiseError(QStringLiteral("unexpected <RESOURCE> tag"));
                    break;
                }
                tokens.push(ResourceTag);
                const QXmlStreamAttributes attributes = reader.attributes();
                // Locale and prefix start afresh for each resource element, so nothing carries
                // over from the one before.
                language = QLocale::C;
                country = QLocale::AnyCountry;
                if (attributes.hasAttribute(m_strings.ATTRIBUTE_LANG)) {
                    const QString attribute = attributes.value(m_strings.ATTRIBUTE_LANG).toString();
                    const QLocale locale(attribute);
                    language = locale.language();
                    // QLocale fills in a likely country for a bare language, Germany for "de". A
                    // two-letter code therefore drops the country, while "de_CH" keeps
                    // Switzerland.
                    country = attribute.length() == 2 ? QLocale::AnyCountry : locale.country();
                }
                prefix.clear();
                if (attributes.hasAttribute(m_strings.ATTRIBUTE_PREFIX))
                    prefix = attributes.value(m_strings.ATTRIBUTE_PREFIX).toString();
                // Afterwards the prefix starts and ends with a slash: "icons" becomes "/icons/"
                // and a missing prefix becomes "/".
                if (!prefix.startsWith(QLatin1Char('/')))
                    prefix.prepend(QLatin1Char('/'));
                if (!prefix.endsWith(QLatin1Char('/')))
                    prefix += QLatin1Char('/');
            } else if (reader.name() == m_strings.TAG_FILE) {
                if (tokens.isEmpty() || tokens.top() != ResourceTag) {
                    reader.raiseError(QStringLiteral("unexpected <FILE> tag"));
                    break;
                }
                tokens.push(FileTag);
                const QXmlStreamAttributes attributes = reader.attributes();
                // A null alias marks a missing attribute; the text branch tests for it with
                // isNull().
                alias = QString();
                if (attributes.hasAttribute(m_strings.ATTRIBUTE_ALIAS))
                    alias = attributes.value(m_strings.ATTRIBUTE_ALIAS).toString();
                compressLevel = m_compressLevel;
                if (attributes.hasAttribute(m_strings.ATTRIBUTE_COMPRESS))
                    compressLevel = attributes.value(m_strings.ATTRIBUTE_COMPRESS).toInt();
                compressThreshold = m_compressThreshold;
                if (attributes.hasAttribute(m_strings.ATTRIBUTE_THRESHOLD))
                    compressThreshold = attributes.value(m_strings.ATTRIBUTE_THRESHOLD).toInt();
                // Has to follow the reading of the attribute, because a library level of -2
                // overrides it: a file that asks for level 9 still gets 0.
                if (m_compressLevel == -2)
                    compressLevel = 0;
            } else {
                reader.raiseError(QStringLiteral("unexpected tag: %1").arg(reader.name().toString()));
            }
            break;

        case QXmlStreamReader::EndElement: {
            int expected = -1;
            if (reader.name() == m_strings.TAG_RCC)
                expected = RccTag;
            else if (reader.name() == m_strings.TAG_RESOURCE)
                expected = ResourceTag;
            else if (reader.name() == m_strings.TAG_FILE)
                expected = FileTag;
            if (expected < 0)
                break;
            if (!tokens.isEmpty() && tokens.top() == expected)
                tokens.pop();
            else
                reader.raiseError(QStringLiteral("unexpected closing tag"));
            break;
        }

        case QXmlStreamReader::Characters: {
            // Indentation between elements arrives as text too and must pass before the nesting
            // check.
            if (reader.isWhitespace())
                break;
            if (tokens.isEmpty() || tokens.top() != FileTag) {
                reader.raiseError(QStringLiteral("unexpected text"));
                break;
            }
            const QString file = reader.text().toString();
            if (file.isEmpty()) {
                m_errorDevice->write(
                    QStringLiteral("RCC: Warning: Null node in XML of '%1'\n").arg(fileName).toUtf8());
                break;
            }
            if (alias.isNull())
                alias = file;
            // Cleaning first moves all upward steps to the front, where the loop strips them:
            // "../../img/a.png" becomes "img/a.png". With the prefix "/icons/" and no resource
            // root the node's path is then "/icons/img/a.png".
            alias = QDir::cleanPath(alias);
            while (alias.startsWith(QLatin1String("../")))
                alias.remove(0, 3);
            alias = QDir::cleanPath(m_resourceRoot) + prefix + alias;

            QString absFileName = file;
            if (QDir::isRelativePath(absFileName))
                absFileName.prepend(currentPath);
            const QFileInfo info(absFileName);
            if (!info.exists()) {
                // The name is recorded even when errors are ignored; in that case only this entry
                // is skipped and reading goes on.
                m_failedResources.append(absFileName);
                m_errorDevice->write(QStringLiteral("RCC: Error in '%1': Cannot find file '%2'\n")
                                         .arg(fileName, file)
                                         .toUtf8());
                if (ignoreErrors)
                    break;
                return false;
            }
            const RCCFileInfo prototype(alias.section(QLatin1Char('/'), -1), info, language, country,
                                        RCCFileInfo::NoFlags, compressLevel, compressThreshold);
            if (info.isFile()) {
                if (!addFile(alias, prototype))
                    m_failedResources.append(absFileName);
            } else {
                addDirectoryEntries(absFileName, alias, prototype);
            }
            break;
        }

        default:
            break;
        }
    }

    if (reader.hasError()) {
        // What was read before the error then counts as the result, and the parse error is not
        // printed.
        if (ignoreErrors)
            return true;
        m_errorDevice->write(QStringLiteral("RCC Parse Error: '%1' Line: %2 Column: %3 [%4]\n")
                                 .arg(fileName)
                                 .arg(reader.lineNumber())
                                 .arg(reader.columnNumber())
                                 .arg(reader.errorString())
                                 .toUtf8());
        return false;
    }

    // The first addFile() call creates m_root and all projects share it, so null means that
    // neither this project nor an earlier one in the run added a node.
    if (!m_root) {
        m_errorDevice->write(QStringLiteral("RCC: Warning: No resources in '%1'.\n").arg(fileName).toUtf8());
        if (!ignoreErrors && m_format == Binary)
            m_root = newDirectoryNode(QString());
    }
    return true;
}

// Adds what lies below a directory, giving each entry the locale and compression of prototype. A
// name that is neither a plain file nor a directory is looked up in its parent directory through a
// name filter instead; its name is cut from the alias because the loop appends it again.
void RCCResourceLibrary::addDirectoryEntries(const QString &absoluteName, QString alias,
                                             const RCCFileInfo &prototype)
{
    const QFileInfo info(absoluteName);
    QDir dir;
    if (info.isDir()) {
        dir.setPath(info.filePath());
    } else {
        dir.setPath(info.path());
        dir.setNameFilters(QStringList(info.fileName()));
        if (alias.endsWith(info.fileName()))
            alias = alias.left(alias.length() - info.fileName().length());
    }
    if (!alias.endsWith(QLatin1Char('/')))
        alias += QLatin1Char('/');

    // The iterator takes over the filters of dir. The default ones leave hidden entries out but
    // let "." and ".." through, hence the check in the loop.
    QDirIterator it(dir, QDirIterator::FollowSymlinks | QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo child = it.fileInfo();
        if (child.fileName() == QLatin1String(".") || child.fileName() == QLatin1String(".."))
            continue;
        RCCFileInfo node = prototype;
        node.m_name = child.fileName();
        node.m_fileInfo = child;
        node.m_flags = child.isDir() ? RCCFileInfo::Directory : RCCFileInfo::NoFlags;
        if (!addFile(alias + child.fileName(), node))
            m_failedResources.append(child.fileName());
    }
}

// Stores a copy of file at the path alias, creating the directories that are missing on the way.
// Returns false only for a file that is too big, before the tree is touched.
bool RCCResourceLibrary::addFile(const QString &alias, const RCCFileInfo &file)
{
    // The largest size accepted is 4294967295 bytes, the highest value of an unsigned 32-bit
    // number.
    if (file.m_fileInfo.size() > 0xffffffffLL) {
        m_errorDevice->write(
            QStringLiteral("File too big: %1\n").arg(file.m_fileInfo.absoluteFilePath()).toUtf8());
        return false;
    }
    if (!m_root)
        m_root = newDirectoryNode(QString());

    RCCFileInfo *parent = m_root;
    const QStringList nodes = alias.split(QLatin1Char('/'));
    // "/icons/img/a.png" splits into "", "icons", "img" and "a.png". The loop walks the two in the
    // middle; the first is the empty text before the slash and the last is the node's own name.
    for (int i = 1; i < nodes.size() - 1; ++i) {
        const QString &node = nodes.at(i);
        // Doubled slashes give empty parts, for instance when a prefix meets an absolute file name
        // used as its own alias.
        if (node.isEmpty())
            continue;
        const auto existing = parent->m_children.constFind(node);
        if (existing == parent->m_children.cend()) {
            RCCFileInfo *directory = newDirectoryNode(node);
            directory->m_parent = parent;
            parent->m_children.insert(node, directory);
            parent = directory;
        } else {
            parent = existing.value();
        }
    }

    const QString filename = nodes.last();
    RCCFileInfo *copy = new RCCFileInfo(file);
    copy->m_parent = parent;
    // A repeated name is only warned about and the call still succeeds. Which project it came from
    // is not known here, so the warning is printed for each project name.
    if (parent->m_children.contains(filename)) {
        for (const QString &fileName : qAsConst(m_fileNames)) {
            qWarning("%s: Warning: potential duplicate alias detected: '%s'", qPrintable(fileName),
                     qPrintable(filename));
        }
    }
    parent->m_children.insert(filename, copy);
    return true;
}

// Uses a stack of its own instead of recursion, so all children of a directory are listed before
// those of its subdirectories. Directory nodes add their path as well.
QStringList RCCResourceLibrary::dataFiles() const
{
    QStringList result;
    if (!m_root)
        return result;
    QStack<RCCFileInfo *> pending;
    pending.push(m_root);
    while (!pending.isEmpty()) {
        RCCFileInfo *directory = pending.pop();
        for (auto it = directory->m_children.cbegin(); it != directory->m_children.cend(); ++it) {
            RCCFileInfo *child = it.value();
            if (child->m_flags & RCCFileInfo::Directory)
                pending.push(child);
            result.append(child->m_fileInfo.filePath());
        }
    }
    return result;
}

static void resourceDataFileMapRecursion(const RCCFileInfo *node, const QString &path,
                                         QHash<QString, QString> *map)
{
    // Directories only lengthen the path and get no entry of their own, so an empty one leaves no
    // trace in the map.
    for (auto it = node->m_children.cbegin(); it != node->m_children.cend(); ++it) {
        const RCCFileInfo *child = it.value();
        const QString childPath = path + QLatin1Char('/') + child->m_name;
        if (child->m_flags & RCCFileInfo::Directory)
            resourceDataFileMapRecursion(child, childPath, map);
        else
            map->insert(childPath, child->m_fileInfo.filePath());
    }
}

// Maps resource paths to source files. The root's empty name is left out and ":" stands in its
// place, giving keys such as ":/icons/a.png".
QHash<QString, QString> RCCResourceLibrary::resourceDataFileMap() const
{
    QHash<QString, QString> map;
    if (m_root)
        resourceDataFileMapRecursion(m_root, QStringLiteral(":"), &map);
    return map;
}
