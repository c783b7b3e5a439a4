#ifndef OMBRIX_SCRIPTENGINE_H
#define OMBRIX_SCRIPTENGINE_H

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Ombrix {

class Error;
class GuiProxy;
class ComponentHost;

// Runs the control script and the component scripts: one JavaScript engine with the program's
// globals ("installer", "gui", "QMessageBox" ...), script files loaded into contexts (the object
// their constructor builds) and calls of a context's functions. Script text comes from
// repositories: it enters the loader's wrapper function only once it compiled as one function body
// on its own, and whatever a script throws (an Error or any other value) fails the load or the call
// with Ombrix::Error. Its QObject parent is the host it serves (null for an engine that only checks
// scripts); used only on the thread that made it.
class ScriptEngine : public QObject
{
    Q_OBJECT

public:
    explicit ScriptEngine(ComponentHost *host = nullptr);
    ~ScriptEngine() override;

    // Wraps a program object for scripts (null for a null object); with createProperties its named
    // children become properties, recursively, and it gets findChild and findChildren functions.
    QJSValue newQObject(QObject *object, bool createProperties = false);
    QJSValue newArray(uint length = 0);
    // Evaluates in the global scope; returns the result, or what the program threw.
    QJSValue evaluate(const QString &program, const QString &fileName = QString(), int lineNumber = 1);
    QJSValue globalObject() const;

    // Publishes an object under its object name (nothing for a null object or an empty name).
    void addToGlobalObject(QObject *object);
    void removeFromGlobalObject(QObject *object);

    // Runs the file inside a function of its own after the injected program text, and returns a
    // new object made by the file's function named context, carrying a fresh "Uuid". Throws
    // Ombrix::Error when the file cannot be read, fails to parse or throws anything.
    QJSValue loadInContext(const QString &context, const QString &fileName,
                           const QString &scriptInjection = QString());
    // Calls the context's function methodName with the global object as this. Undefined when there
    // is no such function or it (or one whose name extends it) runs innermost in this context; null
    // when it returned nothing. Throws Ombrix::Error when the function throws anything.
    QJSValue callScriptMethod(const QJSValue &scriptContext, const QString &methodName,
                              const QJSValueList &arguments = QJSValueList());

    // Put at the start of a C++ member that scripts may call and that may throw: when a script of
    // this engine called it directly, forward() hands an Ombrix::Error to that script as a script
    // error (an exception must not unwind through the script engine); when C++ called it, also
    // through other such members, forward() throws the error on. The engine may be null.
    class NativeCallGuard
    {
    public:
        explicit NativeCallGuard(ScriptEngine *engine);
        ~NativeCallGuard();
        void forward(const Error &error) const;

    private:
        Q_DISABLE_COPY(NativeCallGuard)
        ScriptEngine *const m_engine;
        int m_savedMark = 0;
        bool m_calledByScript = false;
    };

    // The program text of a JavaScript string literal holding text: every character but letters,
    // digits, blanks and a few marks is escaped, so no name can end the literal.
    static QString quotedStringLiteral(const QString &text);

private slots:
    void setGuiQObject(QObject *guiQObject);

private:
    Q_DISABLE_COPY(ScriptEngine)

    void installGlobals();
    QJSValue enumeratorArray(const QMetaObject &metaObject, const char *enumerator);
    // Calls function through the guard: {ok, value} or {ok: false, error} for anything thrown.
    QJSValue guardedCall(const QJSValue &function, const QJSValueList &arguments);
    static QString callErrorText(const QString &methodName, const QJSValue &thrown,
                                 const QString &contextPath);
    static QString loadErrorText(const QString &path, const QJSValue &thrown);

    QJSEngine m_engine;
    QHash<QString, QStringList> m_callstack;
    QHash<QString, QString> m_contextPaths; // context id to the file it was loaded from
    GuiProxy *const m_guiProxy;
    ComponentHost *const m_host;
    QJSValue m_guard;
    QJSValue m_functionBodyCheck;
    QJSValue m_syntaxError;
    QJSValue m_findChild;
    QJSValue m_findChildren;
    int m_scriptDepth = 0; // scripts running that this engine called, nested
    int m_nativeMark = 0; // the script depth at which the innermost guarded C++ member runs
};

} // namespace Ombrix

#endif // OMBRIX_SCRIPTENGINE_H
