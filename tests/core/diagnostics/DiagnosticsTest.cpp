/*
 * Checks the path of a log message: through the QA front, into the log files on disk, to the
 * upload bookkeeping and into the on-screen console. Most tests start a manager with
 * startManager(); reportStatus() then raises the status event whose device list decides whether
 * this device writes its log file. The upload test works on a LogFile of its own.
 */
#include "core/diagnostics/QA.h"
#include "core/diagnostics/QAManager.h"
#include "core/events/ConnectionEvents.h"
#include "core/storage/Storage.h"
#include "platform/FacebookSettings.h"
#include "tests/core/DataFolder.h"
#include "tests/support/Fixtures.h"

#include <thread>

namespace {

class DiagnosticsTest : public StageTest {
protected:
    // The settings are pasted into the markup as properties of the manager; the frame afterwards
    // lets it start.
    void startManager(const QByteArray& settings = {})
    {
        show("Item { anchors.fill: parent; QAManager { " + settings + " } }");
        frames();
    }
    static void reportStatus(const Value& trackedDevices)
    {
        Events::instance().Raise(SocialStatusEvent{{"track_device_id", trackedDevices}});
    }
};

TEST_F(DiagnosticsTest, TheFrontNeedsTheManagerAndCutsLongTexts)
{
    QA::Log("early");
    QA::LogError("early");
    EXPECT_EQ(logged("early"), 0);

    startManager();
    QA::Log(QString(5000, 'a'));
    QA::Log(QString(10'001, 'b'));
    List<qsizetype> lengths;
    for (const Log::Entry& entry : log())
        lengths.push_back(entry.text.size());
    // The first text fits one entry of 5000. The second, of 10,001, is cut into 5000, 5000 and 1.
    EXPECT_EQ(lengths, (List<qsizetype>{5000, 5000, 5000, 1}));

    Log::setFilter(Log::Level::Warning);
    QA::Log("chatter");
    QA::LogError("trouble");
    EXPECT_EQ(logged("chatter"), 0);
    EXPECT_EQ(logged("trouble"), 1);
}

TEST_F(DiagnosticsTest, OnlyAListedDeviceWritesTheLogFileAndAnyOtherDeletesIt)
{
    startManager("m_EnableLog: false; m_AllowLogType: 0");
    writeDataFile("LogFile.txt", "of an earlier run");
    reportStatus(Array{"another phone"});
    // The right id, but as a bare text and not in a list, so it does not count as listed.
    reportStatus(Storage::DeviceID());
    Log::error("unlisted");
    EXPECT_FALSE(QFile::exists(LogFile::path()));

    // An entry of another type does not spoil the list, and the status without a list that follows
    // does not withdraw the permission.
    reportStatus(Array{7, Storage::DeviceID()});
    reportStatus({});
    Log::warning("only a warning");
    std::thread(Log::message, "from a worker").join();
    frames();
    const QByteArray file = readDataFile("LogFile.txt");
    EXPECT_FALSE(file.contains("only a warning"));
    EXPECT_THAT(file.toStdString(), testing::EndsWith("\r\nLog Entry : 12:00:00 PM Wednesday, June 17, 2026\n  :\n"
                                                      "  :from a worker\n" +
                                                      std::string(31, '-') + '\n'));
}

TEST_F(DiagnosticsTest, ExceptionsAreKeptWholeAndQuotedFromTheEnd)
{
    startManager();
    EXPECT_EQ(QAManager::GetExceptionLog(), "no exception");
    reportStatus(Array{Storage::DeviceID()});
    expectProblem("xxx");
    Log::write({Log::Level::Exception, QString(8000, 'x'), "the trace"});

    // Compared in hundreds, because the entry limit need not fall exactly on the last x. The other
    // file keeps all 8000.
    EXPECT_EQ(readDataFile("LogFile.txt").count('x') / 100, LogFile::k_EntryMaxLength / 100);
    EXPECT_EQ(readDataFile("log.txt").count('x'), 8000);
    // The quote is the last 5000 characters, so it loses the start of the long message but keeps
    // the trace and the time.
    EXPECT_EQ(QAManager::GetExceptionLog().size(), 5000);
    EXPECT_TRUE(QAManager::GetExceptionLog().contains("x\nthe trace\n6/17/2026 12:00:00 PM\n---"));
}

TEST_F(DiagnosticsTest, WhatIsLoggedDuringAnUploadGoesWithTheNextWhateverTheOrderOfReplies)
{
    LogFile file;
    // Removes everything outside the angle brackets, headers included, so that the posted letters
    // alone remain.
    const auto unsent = [&] { return file.unsent().text.remove(QRegularExpression("[^<>]*<|>[^<>]*")); };
    const auto post = [&](const QString& line) {
        file.write('<' + line + '>');
        return file.unsent().end;
    };
    // The accented letter takes two bytes in UTF-8, so a position that confused bytes with
    // characters would be off from here on.
    const LogFile::Position first = post("á");
    const LogFile::Position second = post("b");
    const LogFile::Position third = post("c");
    post("d");

    file.markSent(first);
    EXPECT_EQ(unsent(), "bcd");
    file.markSent(third);
    // This reply comes late and points to an earlier place than the one already marked. The mark
    // must not move back, or c would be sent twice.
    file.markSent(second);
    EXPECT_EQ(unsent(), "d");
    EXPECT_TRUE(file.unsent().text.startsWith("---log sent---\n\r\nLog Entry"));

    file.remove();
    post("e");
    post("f");
    // The position dates from before the file was removed and must not hide anything in the new
    // one.
    file.markSent(first);
    EXPECT_EQ(unsent(), "ef");
}

TEST_F(DiagnosticsTest, TheConsoleCountsRepeatsAndStaysBoundedWhileItIsClosed)
{
    startManager();
    for (int i = 0; i < 150; ++i)
        Log::message(QString::number(std::min(i, 147)));
    frames();
    const List<QAGUI::Line>& lines = QAManager::instance->m_QAGUI.lines();
    EXPECT_EQ(lines.count(), 100);
    EXPECT_EQ(lines.front().message, "48");
    EXPECT_EQ(lines.back().count, 3);
    EXPECT_FALSE(find("qa_QA"));
}

TEST_F(DiagnosticsTest, ATesterFiltersTheConsoleAndSwitchesTheEnvironment)
{
    startManager("showQAGUI: true");
    Log::message("twice");
    Log::message("twice");
    Log::warning("careful");
    tap("qa_QA");
    tap("qa_Console");
    const auto rowCount = [&] {
        frames(2);
        return wait("qa_lines")->property("count").toInt();
    };
    // Repeats are listed separately and the warning is hidden at first: 2 rows. Showing warnings
    // makes 3, and collapsing the repeats leaves 2.
    EXPECT_EQ(rowCount(), 2);
    tap("qa_Warning");
    EXPECT_EQ(rowCount(), 3);
    tap("qa_Collapse");
    EXPECT_EQ(rowCount(), 2);
    tap("qa_Clear");
    EXPECT_EQ(rowCount(), 0);

    tap("qa_Staging");
    EXPECT_EQ(FacebookSettings::SelectedAppIndex, 1);
}

} // namespace
