#ifndef OMBRIX_WIZARDFIXTURE_H
#define OMBRIX_WIZARDFIXTURE_H

// The harness of the wizard tests: a core in a chosen mode over a configuration written for the
// test (components added in the compact form of CoreFixture), or over the example product's
// installer payload; a wizard variant that registers placeholder pages under the standard ids, each
// named like the real page; helpers that load a control script, walk to a page and record what the
// message-box handler asked. Everything runs offscreen in the test's own process.

#include "../components/corefixture.h"
#include "installerfixture.h"
#include "messageboxhandler.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "packagemanagergui.h"
#include "packagemanagerpage.h"
#include "scriptengine.h"
#include "settings.h"
#include "testhelpers.h"

#include <QAbstractButton>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace WizardFixture {

using Ombrix::PackageManagerCore;

inline QString standardPageName(int id)
{
    static const QMap<int, QString> names
        = {{PackageManagerCore::Introduction, QStringLiteral("IntroductionPage")},
           {PackageManagerCore::TargetDirectory, QStringLiteral("TargetDirectoryPage")},
           {PackageManagerCore::ComponentSelection, QStringLiteral("ComponentSelectionPage")},
           {PackageManagerCore::LicenseCheck, QStringLiteral("LicenseAgreementPage")},
           {PackageManagerCore::ReadyForInstallation, QStringLiteral("ReadyForInstallationPage")},
           {PackageManagerCore::PerformInstallation, QStringLiteral("PerformInstallationPage")},
           {PackageManagerCore::InstallationFinished, QStringLiteral("FinishedPage")},
           {0x8001, QStringLiteral("RestartPage")}};
    return names.value(id, QStringLiteral("Page%1").arg(id, 0, 16));
}

// The installer's pages in their order.
inline QList<int> installerPages()
{
    return {PackageManagerCore::Introduction,         PackageManagerCore::TargetDirectory,
            PackageManagerCore::ComponentSelection,   PackageManagerCore::LicenseCheck,
            PackageManagerCore::ReadyForInstallation, PackageManagerCore::PerformInstallation,
            PackageManagerCore::InstallationFinished};
}

// Stands in for a standard page: its object name, its place, and (for the perform page) its
// interruptibility. onValidate, when set, decides validatePage (the introduction page's fetch).
class PlaceholderPage : public Ombrix::PackageManagerPage
{
public:
    PlaceholderPage(PackageManagerCore *core, int id)
        : Ombrix::PackageManagerPage(core)
        , m_interruptible(id == PackageManagerCore::PerformInstallation)
    {
        setObjectName(standardPageName(id));
        if (id == 0x8001)
            setShowOnPageList(false);
    }

    bool isInterruptible() const override { return m_interruptible; }
    bool validatePage() override
    {
        return onValidate ? onValidate() : Ombrix::PackageManagerPage::validatePage();
    }
    void entering() override { trace(packageManagerCore(), QStringLiteral("entering ") + objectName()); }
    void leaving() override { trace(packageManagerCore(), QStringLiteral("leaving ") + objectName()); }

    // Appends an event to the core's value "trace", which scripts can append to as well.
    static void trace(PackageManagerCore *core, const QString &event)
    {
        core->setValue(QStringLiteral("trace"),
                       core->value(QStringLiteral("trace")) + event + QLatin1Char(';'));
    }

    std::function<bool()> onValidate;

private:
    const bool m_interruptible;
};

// A wizard variant that registers a placeholder under each id and publishes it to both script
// engines, as the real variants do with their pages.
class TestWizard : public Ombrix::PackageManagerGui
{
public:
    TestWizard(PackageManagerCore *core, const QList<int> &pageIds)
        : Ombrix::PackageManagerGui(core)
    {
        for (int id : pageIds)
            setPage(id, new PlaceholderPage(core, id));
        const QList<int> ids = this->pageIds();
        for (int id : ids) {
            core->controlScriptEngine()->addToGlobalObject(page(id));
            core->componentScriptEngine()->addToGlobalObject(page(id));
        }
    }
    ~TestWizard() override = default;

    PlaceholderPage *placeholder(int id) const { return dynamic_cast<PlaceholderPage *>(page(id)); }

    // Puts a real page of that class in place of the placeholder under the id.
    template<typename Page>
    Page *replacePage(int id)
    {
        removePage(id);
        auto *real = new Page(packageManagerCore());
        setPage(id, real);
        return real;
    }

    // Restarts and presses Next (without the buttons) until the page with the id is current.
    bool goTo(int id)
    {
        restart();
        while (currentId() != id && currentId() != -1 && nextId() != -1)
            next();
        return currentId() == id;
    }
};

// Collects the log lines written while it lives, and the identifiers of the message boxes among them
// ("<identifier> : <title> : <text>...").
class MessageLog
{
public:
    MessageLog()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&MessageLog::handle);
    }
    ~MessageLog() { qInstallMessageHandler(s_previous); }

    static QStringList lines() { return s_lines; }
    static bool contains(const QString &text)
    {
        for (const QString &line : qAsConst(s_lines)) {
            if (line.contains(text))
                return true;
        }
        return false;
    }
    // The message boxes asked: identifier, title and text, one string per box.
    static QStringList boxes()
    {
        QStringList result;
        for (const QString &line : qAsConst(s_lines)) {
            const QStringList parts = line.split(QStringLiteral(" : "));
            if (parts.size() >= 3)
                result.append(line);
        }
        return result;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_lines.append(message);
        s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

// A core over a configuration of its own (the fixture's config.xml plus extra elements) with the
// components of CoreFixture, and a test wizard over it.
class Fixture
{
public:
    explicit Fixture(const QString &mode = QStringLiteral("installer"),
                     const QByteArray &configElements = QByteArray())
        : components(mode == QLatin1String("uninstaller") ? QStringLiteral("packagemanager") : mode)
        , core(components.core)
    {
        QVERIFY(dir.isValid());
        useConfig(InstallerFixture::config(configElements));
        if (mode == QLatin1String("uninstaller"))
            core.setUninstaller();
    }

    // Replaces the core's configuration by the given config.xml.
    void useConfig(const QByteArray &xml)
    {
        const QString config = writeFile(QStringLiteral("config/config.xml"), xml);
        core.settings() = Ombrix::Settings::fromFileAndPrefix(config, dir.filePath(QStringLiteral("config")),
                                                              Ombrix::Settings::Relaxed);
        core.settings().setLocalCachePath(dir.filePath(QStringLiteral("cache")));
    }

    TestWizard *createWizard(const QList<int> &pageIds = installerPages())
    {
        wizard = std::make_unique<TestWizard>(&core, pageIds);
        return wizard.get();
    }

    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return writeFixture(path, content) ? path : QString();
    }

    // Loads the script text as the wizard's control script; throws what loading throws.
    void loadControlScript(const QByteArray &script)
    {
        wizard->loadControlScript(writeFile(QStringLiteral("controlscript.qs"), script));
    }

    void setStatus(PackageManagerCore::Status status)
    {
        Ombrix::PackageManagerCorePrivate::get(&core)->setStatus(status);
    }

    QTemporaryDir dir;
    CoreFixture components;
    PackageManagerCore &core;
    std::unique_ptr<TestWizard> wizard; // goes before the components and the core
};

// Answers every box with the identifier automatically, so that no test waits on a modal box.
inline void answer(const QString &identifier, QMessageBox::StandardButton button)
{
    Ombrix::MessageBoxHandler::instance()->setAutomaticAnswer(identifier, button);
}

} // namespace WizardFixture

#endif // OMBRIX_WIZARDFIXTURE_H
