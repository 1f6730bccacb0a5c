#pragma once

#include "engine/Engine.h"

/// A choice of a few texts, one shown at a time, which the player steps through; its page is the choice.
class ClubChoice : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    int page() const { return m_page; }
    /// Kept within the texts.
    void setPage(int page);
    QString text() const { return m_texts.value(m_page); }
    int count() const { return int(m_texts.size()); }
    void setTexts(const QStringList& texts);

    Q_INVOKABLE void next() { setPage(m_texts.isEmpty() ? 0 : (m_page + 1) % count()); }
    Q_INVOKABLE void previous() { setPage(m_texts.isEmpty() ? 0 : (m_page + count() - 1) % count()); }

signals:
    void changed();

private:
    QStringList m_texts;
    int m_page = 0;
};
