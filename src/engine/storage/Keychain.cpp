/*
 * Turns QtKeychain's asynchronous jobs into calls that return a result. Reading and writing run a
 * nested event loop until the job finishes or time runs out, so other events are handled
 * meanwhile; removal only starts its job.
 */
#include "engine/storage/Keychain.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

constexpr std::chrono::seconds k_Patience(2);

/// The job deletes itself when it has finished.
template <class Job> Job* jobFor(const QString& key)
{
    auto* job = new Job(QCoreApplication::applicationName(), QCoreApplication::instance());
    job->setKey(key);
    return job;
}

/// Calls `onFinished` if the job ends in time.
void runBriefly(QKeychain::Job* job, const std::function<void()>& onFinished)
{
    QEventLoop loop;
    // With the loop as context, the connection ends with it, so a late job cannot reach the
    // caller's locals.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        onFinished();
        loop.quit();
    });
    QTimer::singleShot(k_Patience, &loop, &QEventLoop::quit);
    // Started from inside the loop, so that even a job that finishes at once finds it running to
    // quit.
    QTimer::singleShot(0, job, &QKeychain::Job::start);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

std::optional<QString> Keychain::read(const QString& key)
{
    std::optional<QString> secret;
    auto* job = jobFor<QKeychain::ReadPasswordJob>(key);
    runBriefly(job, [&] {
        // A missing entry is an answer too, unlike a locked keychain.
        if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
            secret = job->textData();
    });
    return secret;
}

bool Keychain::write(const QString& key, const QString& secret)
{
    bool written = false;
    auto* job = jobFor<QKeychain::WritePasswordJob>(key);
    job->setTextData(secret);
    runBriefly(job, [&] { written = job->error() == QKeychain::NoError; });
    return written;
}

void Keychain::remove(const QString& key)
{
    jobFor<QKeychain::DeletePasswordJob>(key)->start();
}
