// Seeded randomness: one seed gives one game.
#pragma once

#include <QRandomGenerator>
#include <QString>
#include <algorithm>

namespace sandbox {

class Random {
public:
    /// Streams of different names are independent, so what one feature draws does not change another's luck.
    explicit Random(quint32 seed, const QString& stream = {});

    /// Both ends included.
    int between(int lowest, int highest);
    /// From 0 up to, but not including, 1.
    double real() { return m_generator.generateDouble(); }
    bool chance(double probability) { return real() < probability; }
    /// Hex digits for ids. Not for secrets.
    QString hex(int length);

    template <class List> void shuffle(List& list) { std::shuffle(list.begin(), list.end(), m_generator); }
    template <class List> const auto& pick(const List& list) { return list.at(between(0, int(list.size()) - 1)); }

private:
    QRandomGenerator m_generator;
};

} // namespace sandbox
