/*
 * Compares the marks of a card with one winning pattern, mostly as texts walked cell by cell. The
 * constructor also packs the pattern into a bit mask, and BinaryCode makes a second one in the
 * opposite bit order on first use.
 */
#include "bingo/machine/Paytable.h"

namespace {

bool holds(const QString& cells, qsizetype index, char mark)
{
    return index < cells.size() && cells[index] == mark;
}

} // namespace

Paytable::Paytable(const QString& pattern) : code(pattern)
{
    // Reading from the last character backwards puts cell 0 in bit 0: "1100" gives 3 here, while
    // BinaryCode gives 12 for it.
    quint32 bits = 0;
    for (auto cell = code.crbegin(); cell != code.crend(); ++cell)
        bits = bits << 1 | (*cell == '1');
    m_NumCode = static_cast<int>(bits);
}

QString Paytable::CombineResult(const QString& matchingCode) const
{
    QString both;
    for (int cell = 0; cell < code.size(); ++cell)
        both += holds(code, cell, '1') && holds(matchingCode, cell, '1') ? '1' : '0';
    return both;
}

List<int> Paytable::getFillIndexes(const QString& matchingCode) const
{
    List<int> missing;
    for (int cell = 0; cell < code.size(); ++cell) {
        if (holds(code, cell, '1') && !holds(matchingCode, cell, '1'))
            missing.push_back(cell);
    }
    return missing;
}

int Paytable::distance(const QString& matchingCode) const
{
    int missing = 0;
    // Cells beyond the end of a short `matchingCode` are not counted here, whereas getFillIndexes
    // lists them as missing.
    for (int cell = 0; cell < code.size(); ++cell)
        missing += holds(code, cell, '1') && holds(matchingCode, cell, '0');
    return missing;
}

List<int> Paytable::distancesByIndexes(int cardSize, int maxCardAmount, const List<int>& indexes) const
{
    List<int> distances;
    for (int card = 0; card < maxCardAmount; ++card) {
        QString marks;
        for (int cell = 0; cell < cardSize; ++cell)
            marks += indexes.contains(card * cardSize + cell) ? '1' : '0';
        distances.push_back(distance(marks));
    }
    return distances;
}

quint32 Paytable::BinaryCode()
{
    if (m_BinaryCode == 0)
        m_BinaryCode = code.toUInt(nullptr, 2);
    return m_BinaryCode;
}
