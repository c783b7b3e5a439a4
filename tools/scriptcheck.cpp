#include "scriptcheck.h"

#include "scriptengine.h"

#include <QJSEngine>
#include <QJSValue>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace OmbrixTools {

namespace {

std::atomic<int> s_timeout {30000};

// The component script engine without a package manager core: its globals, an empty "installer".
Q_GLOBAL_STATIC(Ombrix::ScriptEngine, testScriptEngine)

// The JavaScript engine under the script engine, which the watchdog interrupts: the engine that
// wraps an object for scripts is the one that runs them.
QJSEngine *underlyingEngine(Ombrix::ScriptEngine *engine)
{
    static QJSEngine *const jsEngine = [engine] {
        QObject *probe = new QObject(engine); // owned by its parent, not by the script engine
        engine->newQObject(probe);
        return qjsEngine(probe);
    }();
    return jsEngine;
}

// Interrupts the engine from another thread when the evaluation outlives the time-out; the engine's
// own thread is blocked in evaluate() meanwhile.
class Watchdog
{
public:
    Watchdog(QJSEngine *engine, int msecs)
        : m_thread([this, engine, msecs] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::milliseconds(msecs), [this] { return m_finished; }))
                engine->setInterrupted(true);
        })
    { }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace

void setScriptCheckTimeout(int msecs)
{
    s_timeout = msecs;
}

int scriptCheckTimeout()
{
    return s_timeout;
}

QString checkComponentScript(const QString &program, const QString &fileName)
{
    Ombrix::ScriptEngine *scriptEngine = testScriptEngine();
    QJSEngine *engine = underlyingEngine(scriptEngine);
    engine->setInterrupted(false);
    QJSValue result;
    {
        const Watchdog watchdog(engine, s_timeout);
        // A thrown value that is no Error object would come back as a plain value; turn it into one.
        result = scriptEngine->evaluate(
            QStringLiteral("try { ") + program
                + QStringLiteral("\n} catch (e) { throw (e instanceof Error) ? e : new Error(String(e)); }"),
            fileName, 1);
    }
    const bool interrupted = engine->isInterrupted();
    engine->setInterrupted(false);
    if (interrupted)
        return QStringLiteral("Script interrupted after %1 ms.").arg(int(s_timeout));
    if (!result.isError())
        return QString();
    const QString text = result.toString();
    if (text.isEmpty())
        return QStringLiteral("Unknown error.");
    return text + QStringLiteral(" on line number: ")
        + result.property(QStringLiteral("lineNumber")).toString();
}

} // namespace OmbrixTools
