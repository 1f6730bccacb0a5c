/*
 * Keeps the page within the texts, also when a shorter list replaces them.
 */
#include "clubs/scene/ClubChoice.h"

REGISTER_QML_TYPE(ClubChoice)

void ClubChoice::setPage(int page)
{
    // With no texts the upper bound would be -1, below the lower one; max lifts it to 0.
    m_page = std::clamp(page, 0, std::max(0, count() - 1));
    emit changed();
}

void ClubChoice::setTexts(const QStringList& texts)
{
    m_texts = texts;
    setPage(m_page);
}

#include "moc_ClubChoice.cpp"
