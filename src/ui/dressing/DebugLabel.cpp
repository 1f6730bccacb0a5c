/*
 * Listens to the log while enabled and passes each entry to `receive`, which collects, shows and
 * files it as the switches say.
 */
#include "ui/dressing/DebugLabel.h"

#include "core/diagnostics/QA.h"
#include "engine/app/Config.h"
#include "engine/widgets/Label.h"

#include <QSaveFile>

REGISTER_QML_TYPE(DebugLabel)

namespace {
const QString k_Separator = QStringLiteral("------------------------------\n");
}

void DebugLabel::onCreate()
{
    instance = this;
    m_DebugString = k_Separator;
    m_TextLabel = find<Label>();
}

void DebugLabel::onEnable()
{
    // Entries come on whichever thread wrote them.
    Log::addListener(this, [this](const Log::Entry& entry) {
        // The entry is captured by value, because the call may run later on this object's thread,
        // when the listener's reference is no longer valid.
        QMetaObject::invokeMethod(this, [this, entry] { shielded([&] { receive(entry); }); });
    });
    if (m_WriteToFile && m_PrintToScreen)
        QA::Log(Config::current().dataDir);
}

void DebugLabel::receive(const Log::Entry& entry)
{
    const QString text = entry.text + '\n' + entry.trace + '\n';
    // Warnings are left out of the collected text only; they are still shown and filed.
    if (entry.level != Log::Level::Warning)
        m_DebugString += text + k_Separator;
    if (m_PrintToScreen && m_TextLabel)
        m_TextLabel->setPlainText(text);
    if (!m_WriteToFile)
        return;
    // Numbers start at 0 for each instance, so a new one replaces earlier files of the same name.
    // QSaveFile does so only on `commit`, so a failed write leaves the old file alone.
    QSaveFile file(Config::current().dataPath(QString("LogFile%1.txt").arg(logNumber++)));
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0)
        file.commit();
}

void DebugLabel::Write(const QString& text)
{
    m_TextLabel->setPlainText(m_TextLabel->text() + text);
}

#include "moc_DebugLabel.cpp"
