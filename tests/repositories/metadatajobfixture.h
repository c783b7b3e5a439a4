#ifndef METADATAJOBFIXTURE_H
#define METADATAJOBFIXTURE_H

#include "metadatajob.h"
#include "packagemanagercore.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// Shared set-up of the metadata job tests: a work directory, a private TMPDIR whose leftovers a
// test can list, and a fresh core, all owned here and remade for every test function. A test class
// derives from it next to QObject, calls setUpFixture() from init() and tearDownFixture() from
// cleanup(). Runs on the test's thread; runJob() reports a job that never finishes as error -1.
class MetadataJobFixture
{
protected:
    struct Run
    {
        int error = -1;
        QString text;
        QStringList messages;
    };

    void setUpFixture()
    {
        m_tmp.reset(new QTemporaryDir);
        m_systemTemp.reset(new QTemporaryDir);
        qputenv("TMPDIR", QFile::encodeName(m_systemTemp->path()));
        m_core.reset(new Ombrix::PackageManagerCore);
    }

    void tearDownFixture()
    {
        m_core.reset();
        qunsetenv("TMPDIR");
    }

    // Keeps the core's metadata cache below the work directory, across fetches.
    void useLocalCache()
    {
        m_core->settings().setLocalCachePath(m_tmp->path() + QLatin1String("/cache"));
        m_core->settings().setPersistentLocalCache(true);
    }

    // Starts the job on the core and waits for it to finish, collecting its info messages.
    Run runJob(Ombrix::MetadataJob &job)
    {
        Run run;
        QObject listener; // ends the collection when this returns
        QObject::connect(&job, &Job::infoMessage, &listener,
                         [&run](Job *, const QString &text) { run.messages.append(text); });
        job.setPackageManagerCore(m_core.get());
        QSignalSpy finished(&job, &Job::finished);
        job.start();
        if (!finished.wait(120000))
            return run;
        run.error = job.error();
        run.text = job.errorString();
        return run;
    }

    QStringList leftoverTemporaries() const
    {
        return QDir(m_systemTemp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<QTemporaryDir> m_systemTemp;
    std::unique_ptr<Ombrix::PackageManagerCore> m_core;
};

#endif // METADATAJOBFIXTURE_H
