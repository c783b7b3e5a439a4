/*
 * Holds the state operations share: name, arguments, a map of named values, the last error and
 * files whose deletion is put off. Derived operations read their arguments through the parse and
 * check helpers and keep in the value map what undo needs later. savedForm() turns arguments and
 * values into texts with paths below the target directory made relocatable, and the fromXml()
 * overloads lead to fromSavedTexts(), which reverses this for a given directory. The writing and
 * the reading side must agree on the text form and the stream form of each type, or saved
 * operations no longer load.
 */
#include "updateoperation.h"

#include "fileutils.h"
#include "globals.h"
#include "savedoperationreader.h"
#include "savedvalue.h"
#include "undotrash.h"
#include "xmlnesting.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <limits>

namespace Ombrix {
const QString scRelocatable = QStringLiteral("@RELOCATABLE_PATH@");
}

namespace ZelUpdater {

namespace {

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(UpdateOperation)
};

// Arguments before this marker belong to the operation itself, those after it to its undo.
QString undoMarker()
{
    return QStringLiteral("UNDOOPERATION");
}

QString installerValueName()
{
    return QStringLiteral("installer");
}

// Whether bytes survive the text form: UTF-8 that XML can hold and that the reader does not drop as
// white space only.
bool isPlainText(const QByteArray &bytes)
{
    // Invalid UTF-8 decodes to replacement characters, so converting back gives different bytes. A
    // lone 0xff byte fails this way and goes to the stream form.
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes || (!text.isEmpty() && text.trimmed().isEmpty()))
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xfffe || u == 0xffff)
            return false;
    }
    return true;
}

// Whether a value goes in the text form rather than the stream form.
bool hasTextForm(const QVariant &variant)
{
    // Lists are excluded first because canConvert() also says yes for a text list, though only a
    // list of one entry has a text.
    if (variant.type() == QVariant::List || variant.type() == QVariant::StringList)
        return false;
    if (variant.type() == QVariant::ByteArray)
        return isPlainText(variant.toByteArray());
    return variant.canConvert<QString>();
}

} // namespace

// The value map starts with an installer entry even without a host, when it is an invalid variant.
// savedForm() does not write that entry but lets it count as a sign that values exist.
UpdateOperation::UpdateOperation(Ombrix::OperationHost *core)
    : m_core(core)
{
    // Registered here because the first operation is made before anything queues one in a signal;
    // once, since registering a name normalizes it every time.
    static const bool registered = [] {
        // Both names lead to the same pointer type, so a queued signal may be declared with
        // either.
        qRegisterMetaType<ZelUpdater::UpdateOperation *>("ZelUpdater::UpdateOperation*");
        qRegisterMetaType<ZelUpdater::UpdateOperation *>("Ombrix::Operation*");
        return true;
    }();
    Q_UNUSED(registered)
    m_values.insert(installerValueName(), core ? core->installerValue() : QVariant());
}

UpdateOperation::~UpdateOperation()
{
    // Hands the host the files that deleteFileNowOrLater() could only rename. The host must still
    // exist at this point if there are such files.
    if (m_core && !m_delayedDeletionFiles.isEmpty())
        m_core->addFilesForDelayedDeletion(m_delayedDeletionFiles);
}

quint64 UpdateOperation::sizeHint()
{
    return 1;
}

QString UpdateOperation::name() const
{
    return m_name;
}

void UpdateOperation::setName(const QString &name)
{
    m_name = name;
}

UpdateOperation::OperationGroup UpdateOperation::group() const
{
    return m_group;
}

void UpdateOperation::setGroup(OperationGroup group)
{
    m_group = group;
}

QStringList UpdateOperation::arguments() const
{
    return m_arguments;
}

void UpdateOperation::setArguments(const QStringList &args)
{
    m_arguments = args;
}

// Drops the arguments only; values, error and name stay.
void UpdateOperation::clear()
{
    m_arguments.clear();
}

QString UpdateOperation::operationCommand() const
{
    return m_name + QLatin1Char(' ') + m_arguments.join(QLatin1Char(' '));
}

// A name that is not stored gives an invalid variant, the same as a stored invalid one; hasValue()
// tells the two apart.
QVariant UpdateOperation::value(const QString &name) const
{
    return m_values.value(name);
}

bool UpdateOperation::hasValue(const QString &name) const
{
    return m_values.contains(name);
}

void UpdateOperation::setValue(const QString &name, const QVariant &value)
{
    m_values.insert(name, value);
}

void UpdateOperation::clearValue(const QString &name)
{
    m_values.remove(name);
}

int UpdateOperation::error() const
{
    return m_error;
}

QString UpdateOperation::errorString() const
{
    return m_errorString;
}

// A null text changes the code but keeps the earlier message, while an empty text that is not null
// replaces it.
void UpdateOperation::setError(int error, const QString &errorString)
{
    m_error = error;
    if (!errorString.isNull())
        m_errorString = errorString;
}

void UpdateOperation::setErrorString(const QString &errorString)
{
    m_errorString = errorString;
}

Ombrix::OperationHost *UpdateOperation::packageManager() const
{
    return m_core;
}

bool UpdateOperation::requiresUnreplacedVariables() const
{
    return m_requiresUnreplacedVariables;
}

void UpdateOperation::setRequiresUnreplacedVariables(bool isRequired)
{
    m_requiresUnreplacedVariables = isRequired;
}

void UpdateOperation::setStateObserver(const StateObserver &observer)
{
    m_stateObserver = observer;
}

bool UpdateOperation::hasStateObserver() const
{
    return bool(m_stateObserver);
}

// Lets the observer record the operation before it changes anything. Without an observer the
// change may go ahead; when the observer refuses, its text becomes the error and the caller must
// not make the change.
bool UpdateOperation::noteStateBeforeChange()
{
    QString errorText;
    if (!m_stateObserver || m_stateObserver(this, &errorText))
        return true;
    setError(OperationError, errorText);
    return false;
}

QStringList UpdateOperation::filesForDelayedDeletion() const
{
    return m_delayedDeletionFiles;
}

void UpdateOperation::registerForDelayedDeletion(const QStringList &files)
{
    m_delayedDeletionFiles << files;
}

// Tries three ways in turn: the undo trash, plain removal, and renaming to a temporary name for
// deletion later. Returns false only when the file stays in place, with the reason in errorString
// if the caller passed one.
bool UpdateOperation::deleteFileNowOrLater(const QString &path, QString *errorString)
{
    // While a road replaces components, what their undo removes is kept until the road commits; a
    // file the trash cannot keep stays where it is, since a rollback could not give it back.
    QString notKept;
    if (!path.isEmpty() && Ombrix::UndoTrash::instance()->take(path, &notKept))
        return true;
    // Tells a refusal by the trash from a trash that did not take the file for another reason:
    // only a refusal fills the text, and only without one does ordinary deletion go on.
    if (!notKept.isEmpty()) {
        if (errorString)
            *errorString = notKept;
        return false;
    }
    // An empty path and a file that is already gone count as deleted.
    if (path.isEmpty() || QFile::remove(path) || !QFileInfo(path).exists())
        return true;

    QString target;
    {
        // Opening the temporary file finds a free name. The block then ends and removes that file
        // again, which it must, because rename() below does not replace an existing one.
        QTemporaryFile reserved(
            QDir::temp().absoluteFilePath(QFileInfo(path).fileName() + QLatin1String(".XXXXXX")));
        if (reserved.open())
            target = reserved.fileName();
    }
    QFile file(path);
    if (!target.isEmpty() && file.rename(target)) {
        // The renamed file is still on disk; the destructor passes its name to the host.
        registerForDelayedDeletion(QStringList(target));
        return true;
    }
    if (errorString) {
        *errorString
            = Texts::tr("Renaming file \"%1\" to \"%2\" failed: %3")
                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(target), file.errorString());
    }
    return false;
}

QStringList UpdateOperation::parsePerformOperationArguments() const
{
    // For the arguments a, b, UNDOOPERATION, c this gives a and b, and
    // parseUndoOperationArguments() gives c. Without the marker all arguments belong to the
    // operation.
    const int index = m_arguments.indexOf(undoMarker());
    return index < 0 ? m_arguments : QStringList(m_arguments.mid(0, index));
}

QStringList UpdateOperation::parseUndoOperationArguments() const
{
    // After a failure or a cancel the undo arguments are withheld, so callers fall back to their
    // built-in undo.
    if (m_core && m_core->isFailedOrCanceled()) {
        return QStringList();
    }
    const int index = m_arguments.indexOf(undoMarker());
    return index < 0 ? QStringList() : QStringList(m_arguments.mid(index + 1));
}

// Counts only the arguments before the undo marker. On a mismatch it sets InvalidArguments with a
// message naming the expected range.
bool UpdateOperation::checkArgumentCount(int minArgCount, int maxArgCount, const QString &argDescription)
{
    const int count = parsePerformOperationArguments().count();
    if (count >= minArgCount && count <= maxArgCount)
        return true;

    QString expected;
    // The order of the tests decides the wording: 0 to 1 reads "not more than 1" because that test
    // comes before the "or" case, 1 to 2 reads "1 or 2", and 2 to 5 reads "2 to 5".
    if (minArgCount == maxArgCount)
        expected = Texts::tr("exactly %1").arg(minArgCount);
    else if (maxArgCount == std::numeric_limits<int>::max())
        expected = Texts::tr("at least %1").arg(minArgCount);
    else if (minArgCount == 0)
        expected = Texts::tr("not more than %1").arg(maxArgCount);
    else if (maxArgCount == minArgCount + 1)
        expected = Texts::tr("%1 or %2").arg(minArgCount).arg(maxArgCount);
    else
        expected = Texts::tr("%1 to %2").arg(minArgCount).arg(maxArgCount);

    // tr() fills %n from the count and picks the plural form. The texts go in through a single
    // arg() call, so a percent sequence inside one of them is not taken for a placeholder.
    const QString text = argDescription.isEmpty()
        ? Texts::tr("Invalid arguments in %1: %n arguments given, %2 arguments expected.", nullptr, count)
              .arg(m_name, expected)
        : Texts::tr("Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.",
                    nullptr, count)
              .arg(m_name, expected, argDescription);
    setError(InvalidArguments, text);
    return false;
}

bool UpdateOperation::checkArgumentCount(int argCount)
{
    return checkArgumentCount(argCount, argCount);
}

// Finds the first "key=value" argument. The equals sign is part of the prefix, so "path" does not
// match "pathname=x". An argument that is just "path=" gives an empty text, not the default. All
// arguments are searched, those after the undo marker too.
QString UpdateOperation::argumentKeyValue(const QString &key, const QString &defaultValue) const
{
    const QString prefix = key + QLatin1Char('=');
    QString result = defaultValue;
    bool found = false;
    for (const QString &argument : m_arguments) {
        if (!argument.startsWith(prefix))
            continue;
        if (found) {
            qCWarning(Ombrix::lcInstallerInstallLog()).noquote()
                << QLatin1String("There are multiple keys in the arguments calling ") + m_name
                    + QLatin1String(". ") + QLatin1String("Only the first found ") + key
                    + QLatin1String(" is used: ") + m_arguments.join(QLatin1String("; "));
            break;
        }
        // The loop goes on after the first match only to warn about a second one.
        found = true;
        result = argument.mid(prefix.size());
    }
    return result;
}

// Replaces a path known to the host under an "_OLD" name with the current value. For a path stored
// as "Dir_OLD" the name becomes "Dir" and the path becomes whatever "@Dir@" expands to. Returns
// false and leaves the path alone when no such pair exists.
bool UpdateOperation::variableReplacement(QString *value)
{
    if (!m_core || !value)
        return false;
    QString name = m_core->key(QDir::cleanPath(*value));
    if (!name.endsWith(QLatin1String("_OLD")))
        return false;
    name.chop(4);
    if (!m_core->containsValue(name))
        return false;
    const QString placeholder = QLatin1Char('@') + name + QLatin1Char('@');
    *value = m_core->replaceVariables(placeholder);
    qCDebug(Ombrix::lcInstallerInstallLog) << "Running above operation with replaced value: " << placeholder
                                           << "has been replaced with" << *value;
    return true;
}

namespace {

// A path below the target relocated onto the placeholder; the target comes cleaned.
QString relocated(const QString &path, const QString &cleanedTarget)
{
    return Ombrix::replaceCleanedPrefix(path, cleanedTarget, Ombrix::scRelocatable);
}

// The version is fixed because readSavedVariant() decodes exactly this layout; a change here makes
// saved values unreadable. Base64 lets the bytes stand in XML text.
QString streamText(const QVariant &variant)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << variant;
    return QString::fromLatin1(bytes.toBase64());
}

// Picks one of three forms: relocated plain text, a stream of the variant as it is, or, for a text
// list, a stream whose entries are relocated first. Paths inside a variant list or a map are
// therefore stored unchanged.
QString savedText(const QVariant &variant, const QString &cleanedTarget)
{
    if (hasTextForm(variant))
        return relocated(variant.toString(), cleanedTarget);
    if (variant.type() != QVariant::StringList)
        return streamText(variant);
    QStringList list = variant.toStringList();
    for (QString &entry : list)
        entry = relocated(entry, cleanedTarget);
    return streamText(list);
}

} // namespace

// Names returned here are skipped by savedForm(); a derived operation can list values that must
// not be saved.
QStringList UpdateOperation::unsavedValueNames() const
{
    return QStringList();
}

SavedForm UpdateOperation::savedForm() const
{
    SavedForm form;
    const QString target = m_core ? m_core->value(QStringLiteral("TargetDir")) : QString();
    // Cleaned once here, since relocated() expects a cleaned prefix and is called for each
    // argument and value.
    const QString cleanedTarget = QDir::cleanPath(target);
    // Execute keeps its arguments as given: they may be anything, not only paths.
    const bool cleanArguments = m_name != QLatin1String("Execute");
    form.arguments.reserve(m_arguments.size());
    for (const QString &argument : m_arguments) {
        form.arguments.append(cleanArguments
                                  ? relocated(argument, cleanedTarget)
                                  : Ombrix::replacePath(argument, target, Ombrix::scRelocatable, false));
    }

    const QStringList unsaved = unsavedValueNames();
    form.values.reserve(m_values.size());
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (unsaved.contains(it.key()))
            continue;
        // Set before the installer entry is skipped, so an operation holding nothing else still
        // gets an empty "values" element. Names listed as unsaved do not count.
        form.hasValues = true;
        if (it.key() == installerValueName())
            continue;
        form.values.append({it.key(), it.value().typeName(), savedText(it.value(), cleanedTarget)});
    }
    return form;
}

bool UpdateOperation::fromXml(const QString &xml)
{
    return fromXml(xml, QCoreApplication::applicationDirPath());
}

bool UpdateOperation::fromXml(const QString &xml, const QString &targetDirectory)
{
    SavedOperationTexts texts;
    // The quick scanner handles the form this program writes; only what it declines takes the
    // slower way through the DOM below.
    if (SavedOperationReader::read(xml, &texts))
        return fromSavedTexts(texts, targetDirectory);

    QDomDocument doc;
    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    // The nesting check must come first: when it fails, setContent() is not called, so a document
    // nested too deep never reaches the DOM parser.
    if (!Ombrix::checkXmlNesting(xml, &errorMessage, &errorLine, &errorColumn)
        || !doc.setContent(xml, false, &errorMessage, &errorLine, &errorColumn)) {
        qCWarning(Ombrix::lcInstallerInstallLog)
            << "Error parsing xml error=" << errorMessage << "line=" << errorLine << "column=" << errorColumn;
        return false;
    }
    return fromSavedTexts(SavedOperationReader::fromDocument(doc), targetDirectory);
}

namespace {

// Decodes the text of a saved value, its paths moved below the cleaned directory (the placeholder is a
// clean path already); false when it is damaged.
bool readSavedValue(const SavedOperationTexts::Value &saved, const QString &cleanedDirectory, QVariant *value)
{
    const QString &typeName = saved.type;
    const QString &text = saved.text;
    // An empty type name is what an invalid variant is saved with. It maps to UnknownType, to
    // which no text converts, so a text that is not empty must then decode as a stream.
    const int type = typeName.isEmpty() ? int(QMetaType::UnknownType) : QMetaType::type(typeName.toLatin1());
    // A type the operations never save (one its text converts to, such as "long") would be written
    // back in a form that no longer reads.
    if (!Ombrix::isSavedType(type))
        return false;

    // A byte array that is not plain text is saved in the stream form; its text never decodes as one.
    if (type == QMetaType::QByteArray
        && Ombrix::readSavedVariant(QByteArray::fromBase64(text.toLatin1()), value)
        && value->type() == QVariant::ByteArray) {
        return true;
    }

    QVariant variant(text);
    // Lists skip convert() because a text would turn into a list holding the whole Base64 string.
    // For other types the plain text comes first: an int saved as "42" converts directly, while
    // "abc" does not, decodes to two bytes, and fails as too short for a type number.
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList || !variant.convert(type)) {
        // An empty text (an invalid date, say) holds no value; any other must decode completely.
        variant = QVariant();
        if (!text.isEmpty() && !Ombrix::readSavedVariant(QByteArray::fromBase64(text.toLatin1()), &variant))
            return false;
        if (type == QMetaType::QStringList) {
            QStringList list = variant.toStringList();
            for (QString &entry : list)
                entry = Ombrix::replaceCleanedPrefix(entry, Ombrix::scRelocatable, cleanedDirectory);
            variant = list;
        }
    } else if (type == QMetaType::QString) {
        // Like text list entries above, a plain text may begin with the placeholder, which is
        // replaced by the real directory.
        variant = Ombrix::replaceCleanedPrefix(text, Ombrix::scRelocatable, cleanedDirectory);
    }
    *value = variant;
    return true;
}

} // namespace

// Takes a document that is already parsed, so neither the scanner nor the nesting check is used.
bool UpdateOperation::fromXml(const QDomDocument &doc)
{
    return fromSavedTexts(SavedOperationReader::fromDocument(doc), QCoreApplication::applicationDirPath());
}

// Builds the arguments and values apart from the members and stores them only at the end, so a
// damaged value leaves the operation as it was. The name must be set beforehand, because "Execute"
// gets its own treatment.
bool UpdateOperation::fromSavedTexts(const SavedOperationTexts &texts, const QString &targetDirectory)
{
    QString directory = targetDirectory;
    QString cleanedDirectory = QDir::cleanPath(directory);
    QStringList args;
    args.reserve(texts.arguments.size());
    for (const QString &text : texts.arguments) {
        // Applies to an "Execute" argument such as @RELOCATABLE_PATH@\tool.exe, where a backslash
        // follows the placeholder. The directory is put in native form to match and the rest of
        // the argument is kept as given.
        if (m_name == QLatin1String("Execute") && text.startsWith(Ombrix::scRelocatable)
            && text.size() > Ombrix::scRelocatable.size()
            && text.at(Ombrix::scRelocatable.size()) == QLatin1Char('\\')) {
            directory = QDir::toNativeSeparators(directory);
            cleanedDirectory = QDir::cleanPath(directory);
            args.append(Ombrix::replacePath(text, Ombrix::scRelocatable, directory, false));
            continue;
        }
        args.append(Ombrix::replaceCleanedPrefix(text, Ombrix::scRelocatable, cleanedDirectory));
    }

    QVariantMap values;
    for (const SavedOperationTexts::Value &saved : texts.values) {
        QVariant variant;
        if (!readSavedValue(saved, cleanedDirectory, &variant)) {
            qCWarning(Ombrix::lcInstallerInstallLog)
                << "Damaged value" << saved.name << "in operation" << m_name;
            return false;
        }
        // If a name occurs twice, the later value wins.
        values.insert(saved.name, variant);
    }

    m_arguments = args;
    // Replaces the whole map, so the installer entry made by the constructor is gone unless the
    // saved texts held one.
    m_values = values;
    return true;
}

} // namespace ZelUpdater
