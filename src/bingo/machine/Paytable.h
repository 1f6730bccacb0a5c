#pragma once

#include "bingo/machine/MachineRecords.h"

/// A winning pattern of a single-player machine, with its prize and effects. The pattern, and the marks it is compared
/// with, are texts of one '0' or '1' for each cell.
class Paytable {
public:
    explicit Paytable(const QString& pattern);
    virtual ~Paytable() = default;

    virtual QString ToString() const { return m_PaytableGroupName; }
    virtual QString Code() const { return code; }
    /// The two bit forms keep the code that they were made from.
    virtual void setCode(const QString& pattern) { code = pattern; }
    /// '1' where both have one.
    virtual QString CombineResult(const QString& matchingCode) const;
    virtual bool match(const QString& matchingCode) const { return getFillIndexes(matchingCode).empty(); }
    /// The pattern's cells that are not marked.
    virtual List<int> getFillIndexes(const QString& matchingCode) const;
    virtual bool IsDynamic() const { return false; }

    /// Against a mask whose bit i is cell i.
    bool match(int dst) const { return (m_NumCode & ~dst) == 0; }
    /// How many of the pattern's cells are marked '0'.
    int distance(const QString& matchingCode) const;
    /// The distance of each card, where card k's cell c is index `k * cardSize + c`.
    List<int> distancesByIndexes(int cardSize, int maxCardAmount, const List<int>& indexes) const;
    /// The code read as a number in base 2: a mask of `Pattern`.
    quint32 BinaryCode();

    QString m_PaytableGroupName;
    int prize = 0;
    /// Seconds that the game pauses when the pattern is hit.
    float interuptDuration = 0;
    /// The pattern belongs to the extra balls.
    bool EBPattern = false;
    bool m_IsAnticipation = false;
    bool m_PEEKPattern = false;
    bool m_PEEKOnLastBallPattern = false;
    bool m_ShowMissingArrows = true;
    QString m_AlmostSoundKey;
    Template effectScreen;
    NumberEffect effect;
    NumberEffect effectToReplace;
    NumberEffect extraEffectOnCard;
    NumberEffect oneMissingEffect;
    float volatile_per_from = 0;
    float volatile_per_to = 0;
    float help_amount = 0;
    std::shared_ptr<Paytable> paytable;

private:
    QString code;
    int m_NumCode = 0;
    quint32 m_BinaryCode = 0;
};
