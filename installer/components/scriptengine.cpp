/*
 * Hosts the JavaScript engine behind the installer's scripts. The constructor first compiles small
 * helper functions, then publishes the globals that scripts see. A script file goes through
 * loadInContext, which checks its text, runs it in a wrapper function and tags the resulting
 * object with a Uuid; callScriptMethod later uses that id to find the call stack and file path of
 * the context. Both run scripts through guardedCall, which turns a thrown value into a result that
 * they convert to an Error. A depth counter lets NativeCallGuard tell whether a script or C++
 * called a member.
 */
#include "scriptengine.h"

#include "componenthost.h"
#include "consoleproxy.h"
#include "errors.h"
#include "guiproxy.h"
#include "installerproxy.h"
#include "messageboxhandler.h"
#include "qdesktopservicesproxy.h"
#include "qfiledialogproxy.h"
#include "settings.h"
#include "systeminfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QWizard>

namespace Ombrix {

namespace {

// Calls a function and reports how it ended, so that a thrown value of any kind (not only an Error
// object) is told apart from a result. Reflect.apply is taken before any script runs.
const char GuardProgram[] = "(function () {\n"
                            "    var apply = Reflect.apply;\n"
                            "    return function (f, self, args) {\n"
                            "        try {\n"
                            "            return { ok: true, value: apply(f, self, args) };\n"
                            "        } catch (e) {\n"
                            "            return { ok: false, error: e };\n"
                            "        }\n"
                            "    };\n"
                            "})()";

// Script text is pasted into the loader's wrapper function only after this check has compiled it as
// one function body on its own: a text that would close the wrapper early, or open a comment or a
// string that swallows the wrapper's end, fails here and is never evaluated.
const char FunctionBodyCheckProgram[] = "(function () {\n"
                                        "    var makeFunction = Function;\n"
                                        "    return function (body) { makeFunction(body); };\n"
                                        "})()";

// Function() reports every syntax error as a bare "Parse error" on line 1; a direct eval of the
// file text names the fault and its line. The text may still be a valid script on its own (it may
// only clash with what the loader puts around it), so the evaluated program throws before any of it
// can run: a statement ahead of it is one the text cannot change, and hoisted declarations run
// nothing. A valid text thus ends in the 0 thrown, which reports as no syntax error.
const char SyntaxErrorProgram[] = "(function (source) {\n"
                                  "    try {\n"
                                  "        eval('throw 0;' + source);\n"
                                  "    } catch (e) {\n"
                                  "        if (e !== 0)\n"
                                  "            throw e;\n"
                                  "    }\n"
                                  "})";

// The name gui is looked up when the function runs, not when it is compiled, so this text can be
// evaluated before installGlobals sets that global. Inside it, this is the wrapper on which the
// script calls findChild, so that object is what gui receives as the starting point.
const char FindChildProgram[] = "(function() { return gui.findChild(this, arguments[0]); })";
const char FindChildrenProgram[] = "(function() { return gui.findChildren(this, arguments[0]); })";

struct NamedValue
{
    const char *name;
    int value;
};

const NamedValue OmbrixValues[] = {{"Introduction", 0x1000},
                                   {"LicenseCheck", 0x4000},
                                   {"TargetDirectory", 0x2000},
                                   {"ComponentSelection", 0x3000},
                                   {"StartMenuSelection", 0x5000},
                                   {"ReadyForInstallation", 0x6000},
                                   {"PerformInstallation", 0x7000},
                                   {"InstallationFinished", 0x8000},
                                   {"End", 0xffff},
                                   {"Success", 0},
                                   {"Failure", 1},
                                   {"Running", 2},
                                   {"Canceled", 3},
                                   {"Unfinished", 4},
                                   {"ForceUpdate", 5}};

const NamedValue WizardButtons[]
    = {{"BackButton", QWizard::BackButton},       {"NextButton", QWizard::NextButton},
       {"CommitButton", QWizard::CommitButton},   {"FinishButton", QWizard::FinishButton},
       {"CancelButton", QWizard::CancelButton},   {"HelpButton", QWizard::HelpButton},
       {"CustomButton1", QWizard::CustomButton1}, {"CustomButton2", QWizard::CustomButton2},
       {"CustomButton3", QWizard::CustomButton3}};

const NamedValue StandardLocations[] = {{"DesktopLocation", QStandardPaths::DesktopLocation},
                                        {"DocumentsLocation", QStandardPaths::DocumentsLocation},
                                        {"FontsLocation", QStandardPaths::FontsLocation},
                                        {"ApplicationsLocation", QStandardPaths::ApplicationsLocation},
                                        {"MusicLocation", QStandardPaths::MusicLocation},
                                        {"MoviesLocation", QStandardPaths::MoviesLocation},
                                        {"PicturesLocation", QStandardPaths::PicturesLocation},
                                        {"TempLocation", QStandardPaths::TempLocation},
                                        {"HomeLocation", QStandardPaths::HomeLocation},
                                        {"AppDataLocation", QStandardPaths::AppDataLocation},
                                        {"CacheLocation", QStandardPaths::CacheLocation},
                                        {"GenericDataLocation", QStandardPaths::GenericDataLocation},
                                        {"RuntimeLocation", QStandardPaths::RuntimeLocation},
                                        {"ConfigLocation", QStandardPaths::ConfigLocation},
                                        {"DownloadLocation", QStandardPaths::DownloadLocation},
                                        {"GenericCacheLocation", QStandardPaths::GenericCacheLocation},
                                        {"GenericConfigLocation", QStandardPaths::GenericConfigLocation}};

// Taking the table by reference lets the compiler supply its length N, so a table can grow without
// a count to update. The entry {"Running", 2} makes Ombrix.Running equal 2.
template<size_t N>
void setValues(QJSValue *object, const NamedValue (&values)[N])
{
    for (const NamedValue &entry : values)
        object->setProperty(QLatin1String(entry.name), entry.value);
}

// The text a thrown value carries: an Error's "Name: message", any other value's string form.
QString thrownText(const QJSValue &thrown)
{
    return thrown.toString();
}

} // namespace

ScriptEngine::ScriptEngine(ComponentHost *host)
    : QObject(host ? host->hostObject() : nullptr)
    , m_guiProxy(new GuiProxy(this, this))
    , m_host(host)
{
    m_engine.installExtensions(QJSEngine::TranslationExtension);
    m_guard = m_engine.evaluate(QLatin1String(GuardProgram));
    // Compiled before outside text can run, so the Function constructor it captures is the
    // engine's own even if a script later replaces the global one.
    m_functionBodyCheck = m_engine.evaluate(QLatin1String(FunctionBodyCheckProgram));
    m_syntaxError = m_engine.evaluate(QLatin1String(SyntaxErrorProgram));
    m_findChild = m_engine.evaluate(QLatin1String(FindChildProgram));
    m_findChildren = m_engine.evaluate(QLatin1String(FindChildrenProgram));
    installGlobals();
}

ScriptEngine::~ScriptEngine() = default;

void ScriptEngine::installGlobals()
{
    QJSValue global = m_engine.globalObject();
    // newQObject hands an object without a parent to the engine, so the garbage collector deletes
    // such a proxy once no script value refers to it.
    global.setProperty(QStringLiteral("console"), m_engine.newQObject(new ConsoleProxy));
    global.setProperty(QStringLiteral("QFileDialog"), m_engine.newQObject(new QFileDialogProxy(m_host)));
    const QJSValue installerProxy = m_engine.newQObject(new InstallerProxy(this, m_host));
    global.setProperty(QStringLiteral("InstallerProxy"), installerProxy);
    // print is the log function of a separate ConsoleProxy, so a script that overwrites console
    // does not change it.
    global.setProperty(QStringLiteral("print"),
                       m_engine.newQObject(new ConsoleProxy).property(QStringLiteral("log")));
    global.setProperty(QStringLiteral("systemInfo"), m_engine.newQObject(new SystemInfo));

    // The array serves as a holder of named properties; its length stays 0.
    QJSValue ombrix = m_engine.newArray();
    setValues(&ombrix, OmbrixValues);
    global.setProperty(QStringLiteral("Ombrix"), ombrix);
    QJSValue buttons = m_engine.newArray();
    setValues(&buttons, WizardButtons);
    global.setProperty(QStringLiteral("buttons"), buttons);

    MessageBoxHandler *handler = MessageBoxHandler::instance();
    // Ownership has to be set before newQObject, which otherwise claims the object for the garbage
    // collector. The handler comes from instance() and is not this engine's to delete.
    QQmlEngine::setObjectOwnership(handler, QQmlEngine::CppOwnership);
    QJSValue messageBox = m_engine.newQObject(handler);
    // As the prototype, the array answers for names the handler itself lacks, so a script can read
    // QMessageBox.Ok and call the handler's own methods on the same object.
    messageBox.setPrototype(enumeratorArray(QMessageBox::staticMetaObject, "StandardButtons"));
    global.setProperty(QStringLiteral("QMessageBox"), messageBox);

    QJSValue desktopServices = m_engine.newQObject(new QDesktopServicesProxy(this));
    QJSValue locations = m_engine.newArray();
    setValues(&locations, StandardLocations);
    desktopServices.setPrototype(locations);
    global.setProperty(QStringLiteral("QDesktopServices"), desktopServices);

    QJSValue installer;
    if (m_host) {
        setGuiQObject(m_host->guiObject());
        QObject *host = m_host->hostObject();
        QQmlEngine::setObjectOwnership(host, QQmlEngine::CppOwnership);
        installer = m_engine.newQObject(host);
        // The window can change after this engine was made, so the proxy is handed the new one
        // whenever the host reports it.
        m_host->connectGuiObjectChanged(this, [this](QObject *gui) { setGuiQObject(gui); });
    } else {
        // Without a host, installer is still an object, so the two properties set below have
        // something to attach to.
        installer = m_engine.newQObject(new QObject);
    }
    global.setProperty(QStringLiteral("installer"), installer);
    global.setProperty(QStringLiteral("gui"), m_engine.newQObject(m_guiProxy));
    // A QJSValue that holds an object refers to it rather than copying it, so properties added
    // here also show in the global installer published above.
    installer.setProperty(QStringLiteral("components"),
                          installerProxy.property(QStringLiteral("components")));
    installer.setProperty(QStringLiteral("componentByName"),
                          installerProxy.property(QStringLiteral("componentByName")));
}

// The result is meant as a prototype for button names. The bounds used in the loop belong to
// QMessageBox, so the enumerator passed in has to be its button enumeration.
QJSValue ScriptEngine::enumeratorArray(const QMetaObject &metaObject, const char *enumerator)
{
    const QMetaEnum buttons = metaObject.enumerator(metaObject.indexOfEnumerator(enumerator));
    QJSValue array = m_engine.newArray();
    array.setProperty(QStringLiteral("NoButton"), 0);
    for (int i = 0; i < buttons.keyCount(); ++i) {
        const int value = buttons.value(i);
        // FirstButton is 0x400, so NoButton with its value 0 is skipped here; it was already set
        // by hand above.
        if (value < QMessageBox::FirstButton)
            continue;
        array.setProperty(QLatin1String(buttons.key(i)), value);
        // RestoreDefaults has the same value as LastButton and is declared before it. The loop
        // therefore ends at RestoreDefaults, and the FirstButton, LastButton and alias keys
        // declared after it get no property.
        if (value == QMessageBox::LastButton)
            break;
    }
    return array;
}

QJSValue ScriptEngine::newQObject(QObject *object, bool createProperties)
{
    if (!object)
        return QJSValue(QJSValue::NullValue);
    // The object stays with C++ even when it has no parent: a script dropping its last reference
    // does not delete it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    QJSValue wrapper = m_engine.newQObject(object);
    if (!createProperties)
        return wrapper;

    wrapper.setProperty(QStringLiteral("findChild"), m_findChild);
    wrapper.setProperty(QStringLiteral("findChildren"), m_findChildren);
    const QObjectList children = object->children();
    for (QObject *child : children) {
        // An unnamed child is skipped together with everything below it, since the recursion is
        // not reached. A named button inside an unnamed frame thus gets no property here.
        if (child->objectName().isEmpty())
            continue;
        wrapper.setProperty(child->objectName(), m_engine.newQObject(child));
        // The return value is not needed. The engine keeps one wrapper for each QObject, so the
        // properties this call adds appear on the wrapper stored just before. The call also sets
        // the child's ownership back to C++.
        newQObject(child, true);
    }
    return wrapper;
}

QJSValue ScriptEngine::newArray(uint length)
{
    return m_engine.newArray(length);
}

QJSValue ScriptEngine::evaluate(const QString &program, const QString &fileName, int lineNumber)
{
    // Raised while the program runs, so that a guarded member it calls finds the depth above the
    // mark. A script's throw comes back as the result, so the decrement is still reached, and the
    // caller has to test for an error itself.
    ++m_scriptDepth;
    const QJSValue result = m_engine.evaluate(program, fileName, lineNumber);
    --m_scriptDepth;
    return result;
}

ScriptEngine::NativeCallGuard::NativeCallGuard(ScriptEngine *engine)
    : m_engine(engine)
{
    if (!m_engine)
        return;
    // The old mark is saved and compared before it is moved. Example: C++ starts a script, so the
    // depth is 1 and the mark 0; a guarded member it calls sees 1 > 0, called by script, and sets
    // the mark to 1. A second guarded member called from that one sees 1 > 1, false, so its caller
    // is C++. If the first member runs another script instead, the depth is 2 and members called
    // there count as called by script again.
    m_savedMark = m_engine->m_nativeMark;
    m_calledByScript = m_engine->m_scriptDepth > m_engine->m_nativeMark;
    m_engine->m_nativeMark = m_engine->m_scriptDepth;
}

ScriptEngine::NativeCallGuard::~NativeCallGuard()
{
    // Guards are meant to live on the stack and end in reverse order, so putting the saved mark
    // back restores the state the outer member had.
    if (m_engine)
        m_engine->m_nativeMark = m_savedMark;
}

void ScriptEngine::NativeCallGuard::forward(const Error &error) const
{
    // raise() leaves by exception, so the line below runs only for a script caller. A null engine
    // leaves m_calledByScript false and is therefore not dereferenced.
    if (!m_calledByScript)
        error.raise();
    // throwError registers the error and returns. The script sees it once the C++ member has
    // returned, so that member should return right after forward().
    m_engine->m_engine.throwError(error.messageText());
}

QJSValue ScriptEngine::globalObject() const
{
    return m_engine.globalObject();
}

void ScriptEngine::addToGlobalObject(QObject *object)
{
    if (!object || object->objectName().isEmpty())
        return;
    m_engine.globalObject().setProperty(object->objectName(), newQObject(object, true));
}

void ScriptEngine::removeFromGlobalObject(QObject *object)
{
    // The name is the key, so the object must not be null and must still carry the name it was
    // added under.
    m_engine.globalObject().deleteProperty(object->objectName());
}

QJSValue ScriptEngine::loadInContext(const QString &context, const QString &fileName,
                                     const QString &scriptInjection)
{
    // The name is pasted into the program text below, where it has to read as a single identifier:
    // "Component" passes, "a b" does not.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    if (!identifier.match(context).hasMatch())
        throw Error(tr("Invalid script context name \"%1\".").arg(context));

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("Cannot open script file at %1: %2").arg(fileName, file.errorString()));
    const QString source = QString::fromUtf8(file.readAll());
    const QString path = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());

    // arg applies to the literal alone, so a "%1" in the script's own text stays as it is. The
    // newline at the start of the literal ends a line comment on the script's last line, which
    // would otherwise swallow the code after it. typeof lets a missing constructor be tested
    // without a ReferenceError.
    const QString body = scriptInjection + source
        + QStringLiteral("\n"
                         "    if (typeof %1 != \"undefined\")\n"
                         "        return new %1;\n"
                         "    else\n"
                         "        throw \"Missing Component constructor. Please check your script.\";")
              .arg(context);
    const QJSValue check = guardedCall(m_functionBodyCheck, {QJSValue(body)});
    if (!check.property(QStringLiteral("ok")).toBool()) {
        // If the file text parses alone, the fault lies in how it combines with the injected text
        // or the wrapper, and the first check's error is reported. Otherwise this more precise
        // error is used.
        const QJSValue syntax = guardedCall(m_syntaxError, {QJSValue(source)});
        throw Error(loadErrorText(path,
                                  syntax.property(QStringLiteral("ok")).toBool()
                                      ? check.property(QStringLiteral("error"))
                                      : syntax.property(QStringLiteral("error"))));
    }

    // Line 1 of the file is line 1 of the program, and the file name gives qsTr its context.
    const QJSValue function
        = m_engine.evaluate(QLatin1String("(function() {") + body + QLatin1String("})"), fileName, 1);
    // Evaluating the text yields just the function object; the file's own statements run in the
    // guarded call below. A value that cannot be called is what the engine reported instead.
    if (!function.isCallable())
        throw Error(loadErrorText(path, function));
    const QJSValue outcome = guardedCall(function, {});
    const bool ok = outcome.property(QStringLiteral("ok")).toBool();
    QJSValue result = outcome.property(ok ? QStringLiteral("value") : QStringLiteral("error"));
    if (result.isObject()) {
        // A fresh id for each load keeps two loads of the same file apart, each with its own call
        // stack.
        const QString uuid = QUuid::createUuid().toString();
        result.setProperty(QStringLiteral("Uuid"), uuid);
        m_contextPaths.insert(uuid, QDir::cleanPath(fileName));
    }
    // The wrapper's own throw for a missing constructor ends up here as well, as a plain string
    // without a line number.
    if (!ok)
        throw Error(loadErrorText(path, result));
    if (!result.isObject()) // the file returned early instead of defining its constructor
        throw Error(loadErrorText(
            path, QJSValue(QStringLiteral("Missing Component constructor. Please check your script."))));
    return result;
}

QString ScriptEngine::loadErrorText(const QString &path, const QJSValue &thrown)
{
    QString detail = thrownText(thrown);
    if (thrown.isError() && !detail.isEmpty())
        detail += QLatin1Char(' ') + tr("on line number: ")
            + thrown.property(QStringLiteral("lineNumber")).toString();
    if (detail.isEmpty())
        detail = tr("Unknown error.");
    // Both values go in with one arg call, so a percent mark in the path is not taken for a
    // placeholder.
    return tr("Exception while loading the component script \"%1\": %2").arg(path, detail);
}

QJSValue ScriptEngine::callScriptMethod(const QJSValue &scriptContext, const QString &methodName,
                                        const QJSValueList &arguments)
{
    // scriptContext should be an object returned by loadInContext, because its Uuid selects both
    // the stack and the file path.
    const QString contextId = scriptContext.property(QStringLiteral("Uuid")).toString();
    // Only the last entry is compared, and in one direction. While "loadedExtra" runs innermost, a
    // call of "loaded" is refused; while "loaded" runs, a call of "loadedExtra" goes ahead.
    const QStringList stack = m_callstack.value(contextId);
    // The function, or one whose name extends it, is running innermost: a script calling back into
    // the program that calls this function again would otherwise recurse without end.
    if (!stack.isEmpty() && stack.last().startsWith(methodName))
        return QJSValue();

    // The name is recorded before the script runs so that nested calls see it. The copy taken
    // above is written back on both ways out.
    m_callstack.insert(contextId, stack + QStringList(methodName));
    const QJSValue method = scriptContext.property(methodName);
    if (!method.isCallable()) {
        m_callstack.insert(contextId, stack);
        return QJSValue();
    }
    const QJSValue outcome = guardedCall(method, arguments);
    // This has to happen before the throw below; otherwise the name would stay innermost and later
    // calls of the function would return undefined without running it.
    m_callstack.insert(contextId, stack);

    if (!outcome.property(QStringLiteral("ok")).toBool()) {
        throw Error(callErrorText(methodName, outcome.property(QStringLiteral("error")),
                                  m_contextPaths.value(contextId)));
    }
    const QJSValue result = outcome.property(QStringLiteral("value"));
    // Null tells the caller that the function ran, as undefined is the answer for a missing or
    // refused one.
    return result.isUndefined() ? QJSValue(QJSValue::NullValue) : result;
}

QJSValue ScriptEngine::guardedCall(const QJSValue &function, const QJSValueList &arguments)
{
    // Reflect.apply takes the arguments as one array, so they are copied into it in order. An
    // empty list gives an empty array and a call without arguments.
    QJSValue argumentArray = m_engine.newArray(uint(arguments.size()));
    for (int i = 0; i < arguments.size(); ++i)
        argumentArray.setProperty(quint32(i), arguments.at(i));
    ++m_scriptDepth;
    // The three values fill the guard's parameters f, self and args. The depth covers the whole
    // call, as in evaluate.
    const QJSValue outcome = m_guard.call({function, m_engine.globalObject(), argumentArray});
    --m_scriptDepth;
    return outcome;
}

// A fault of the script, not of the cache: the text says where the script failed. The engine names
// the file of a script it was given by path; one read from elsewhere is named by its context's file.
QString ScriptEngine::callErrorText(const QString &methodName, const QJSValue &thrown,
                                    const QString &contextPath)
{
    QString text = thrownText(thrown);
    if (text.isEmpty())
        text = QStringLiteral("Unknown error.");
    const QUrl url(thrown.isError() ? thrown.property(QStringLiteral("fileName")).toString() : QString());
    const QString file = url.isLocalFile() ? url.toLocalFile() : contextPath;
    if (file.isEmpty())
        return tr("Error in the script function %1: %2").arg(methodName, text);
    if (!thrown.isError())
        return tr("Error in the script function %1 (\"%2\"): %3")
            .arg(methodName, QDir::toNativeSeparators(file), text);
    return tr("Error in the script function %1 (\"%2\", line %3): %4")
        .arg(methodName, QDir::toNativeSeparators(file),
             thrown.property(QStringLiteral("lineNumber")).toString(), text);
}

QString ScriptEngine::quotedStringLiteral(const QString &text)
{
    QString literal = QStringLiteral("'");
    for (const QChar c : text) {
        const ushort code = c.unicode();
        const bool plain = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')
            || (code >= '0' && code <= '9') || code == ' ' || code == '.' || code == '-' || code == '_'
            || code == ':' || code == '/';
        if (plain)
            literal += c;
        else
            literal += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
    }
    return literal + QLatin1Char('\'');
}

void ScriptEngine::setGuiQObject(QObject *guiQObject)
{
    // The cast gives null for a null object or one that is not a QWizard, and the proxy is then
    // set to null.
    m_guiProxy->setPackageManagerGui(qobject_cast<QWizard *>(guiQObject));
}

} // namespace Ombrix
