/*
 * Draws from a generator seeded with the seed followed by the stream name's UTF-16 units, so the
 * same pair repeats the same draws.
 */
#include "sandbox/frame/Random.h"

#include "sandbox/frame/Failure.h"

namespace sandbox {

Random::Random(quint32 seed, const QString& stream)
{
    std::vector<quint32> words{seed};
    for (const QChar letter : stream)
        words.push_back(letter.unicode());
    m_generator = QRandomGenerator(words.data(), qsizetype(words.size()));
}

int Random::between(int lowest, int highest)
{
    if (highest < lowest)
        fail("cannot draw from an empty range");
    // bounded() leaves out its upper end, hence the + 1, done in 64 bits so that the largest int
    // does not overflow.
    return int(m_generator.bounded(qint64(lowest), qint64(highest) + 1));
}

QString Random::hex(int length)
{
    QString digits;
    while (digits.size() < length)
        digits += QString::number(between(0, 15), 16);
    return digits;
}

} // namespace sandbox
