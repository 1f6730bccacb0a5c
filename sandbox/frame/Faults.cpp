/*
 * Turns lines of text into faults and hands them out to whoever asks. Parser reads a line
 * completely before apply changes anything, so a bad line throws and leaves the state as it was.
 * Faults that act at once wait in one list until takeImmediate empties it. The others stand in a
 * second list, where take finds them by target and name and counts down their uses.
 */
#include "sandbox/frame/Faults.h"

#include "sandbox/frame/Failure.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <utility>

namespace sandbox {
namespace {

using Target = Fault::Target;
using Effect = Fault::Effect;
template <class T> using Words = std::map<QString, T>;

constexpr double kLongestDelaySeconds = 1e6;

const Words<Target> kTargets{
    {"script", Target::Script}, {"action", Target::Action},         {"file", Target::File},
    {"media", Target::Media},   {"connection", Target::Connection}, {"command", Target::Command}};
const Words<Effect> kHttpEffects{
    {"delay", Effect::Delay},         {"stall", Effect::Stall}, {"error", Effect::Error},   {"cut", Effect::Cut},
    {"malformed", Effect::Malformed}, {"empty", Effect::Empty}, {"refuse", Effect::Refuse}, {"drop", Effect::Drop}};
// The target decides which effects can be named: "connection * stall" is rejected, though "stall"
// is valid for a script.
const Words<Effect> kConnectionEffects{{"drop", Effect::Drop},
                                       {"kick", Effect::Kick},
                                       {"malformed", Effect::Malformed},
                                       {"silence", Effect::Silence},
                                       {"refuse", Effect::Refuse}};
const Words<Effect> kCommandEffects{
    {"delay", Effect::Delay}, {"ignore", Effect::Ignore}, {"drop", Effect::Drop}, {"cut", Effect::Cut}};

/// Reads a line word by word, and says what it expected where the line goes wrong.
class Parser {
public:
    explicit Parser(const QString& line) : m_line(line.simplified()), m_words(m_line.split(' ', Qt::SkipEmptyParts)) {}

    bool atEnd() const { return m_words.isEmpty(); }

    // Consumes the word only if it matches, so alternatives can be tried one after another.
    bool accept(const char* word)
    {
        if (m_words.value(0) != word)
            return false;
        m_words.removeFirst();
        return true;
    }

    void expectEnd() const
    {
        if (!atEnd())
            reject("nothing more");
    }

    Fault readTarget()
    {
        Fault fault{.target = readOneOf(kTargets)};
        if (atEnd())
            reject("a name or *");
        fault.pattern = m_words.takeFirst();
        return fault;
    }

    Fault readFault()
    {
        Fault fault = readTarget();
        fault.effect = readOneOf(fault.target == Target::Connection ? kConnectionEffects
                                 : fault.target == Target::Command  ? kCommandEffects
                                                                    : kHttpEffects);
        // Seconds in the line, milliseconds in the fault: "delay 1.5" gives 1500.
        if (fault.effect == Effect::Delay)
            fault.amount = qRound64(readNumber(0, kLongestDelaySeconds, "seconds") * 1000);
        // A count takes two words, "3 times", so an odd number of words left means that a status
        // comes first. "error 404 3 times" leaves three and reads 404, while "error 3 times"
        // leaves two and uses 500.
        if (fault.effect == Effect::Error)
            fault.amount = m_words.size() % 2 == 1 ? qint64(readNumber(400, 599, "an HTTP error status")) : 500;
        // Of the connection's effects only "refuse" takes a count. After the others, further words
        // are rejected by expectEnd.
        if (!atEnd() && (fault.target != Target::Connection || fault.effect == Effect::Refuse))
            fault.timesLeft = readTimes();
        expectEnd();
        return fault;
    }

private:
    template <class T> T readOneOf(const Words<T>& words)
    {
        QStringList choices;
        for (const auto& [word, meaning] : words) {
            if (accept(qPrintable(word)))
                return meaning;
            choices.append(word);
        }
        reject("one of " + choices.join(", "));
    }

    double readNumber(double lowest, double highest, const char* what)
    {
        bool isNumber = false;
        const double number = m_words.value(0).toDouble(&isNumber);
        // Written as a negated range so that "nan", which parses as a number, is rejected too.
        if (!isNumber || !(number >= lowest && number <= highest))
            reject(what);
        m_words.removeFirst();
        return number;
    }

    int readTimes()
    {
        // A fraction is cut off, so "2.5 times" counts as 2. The upper limit fits an int.
        const int times = int(readNumber(1, 1e9, "\"N times\""));
        if (!accept("times") && !accept("time"))
            reject("\"times\"");
        return times;
    }

    [[noreturn]] void reject(const QString& expected) const
    {
        const QString place = atEnd() ? "the end" : '"' + m_words.first() + '"';
        fail(QString("bad fault \"%1\": expected %2 at %3").arg(m_line, expected, place));
    }

    // Must stay declared before m_words, which the constructor splits from it.
    QString m_line;
    QStringList m_words;
};

// Dropping, kicking and malformed data happen to a connection once, whereas silence and refusal
// last and so belong with the standing faults.
bool isImmediate(const Fault& fault)
{
    return fault.target == Target::Connection && fault.effect != Effect::Silence && fault.effect != Effect::Refuse;
}

} // namespace

void Faults::apply(const QString& line)
{
    Parser parser(line);
    // For "up" the first accept fails and leaves isDown false, which is the value then stored.
    if (const bool isDown = parser.accept("down"); isDown || parser.accept("up")) {
        parser.expectEnd();
        m_isDown = isDown;
    } else if (!parser.accept("clear")) {
        Fault fault = parser.readFault();
        fault.id = ++m_lastId;
        // A new standing fault replaces the one with the same target and the same pattern text,
        // and goes to the end of the list.
        if (!isImmediate(fault))
            remove(fault.target, fault.pattern);
        (isImmediate(fault) ? m_immediate : m_standing).push_back(fault);
    } else if (parser.atEnd()) {
        // A bare "clear" also ends "down", but leaves immediate faults that are still waiting.
        m_standing.clear();
        m_isDown = false;
    } else {
        const Fault cleared = parser.readTarget();
        parser.expectEnd();
        // Compares the pattern as text: "clear script *" removes the fault set for "*", not those
        // set for single names.
        remove(cleared.target, cleared.pattern);
    }
}

std::optional<Fault> Faults::take(Fault::Target target, const QString& name, std::optional<Fault::Effect> only)
{
    // Goes from newest to oldest, so a later fault wins where patterns overlap. One with no uses
    // left is passed over, which lets an older match take effect again. Without a count, a fault
    // applies without limit.
    for (auto fault = m_standing.rbegin(); fault != m_standing.rend(); ++fault) {
        if (fault->target != target || fault->timesLeft == 0 || (only && fault->effect != only) ||
            !matches(fault->pattern, name))
            continue;
        if (fault->timesLeft)
            --*fault->timesLeft;
        return *fault;
    }
    return {};
}

bool Faults::isStanding(int id) const
{
    // A fault whose uses have run out still counts as standing until it is cleared or replaced.
    return std::ranges::find(m_standing, id, &Fault::id) != m_standing.end();
}

std::vector<Fault> Faults::takeImmediate()
{
    return std::exchange(m_immediate, {});
}

bool Faults::matches(const QString& pattern, const QString& name)
{
    // Escaping first makes all other characters literal, then the escaped star becomes a wildcard:
    // "a.b*" turns into "a\.b.*". Anchoring makes it cover the whole name, so "a.b*" matches
    // "a.bc" but not "xa.bc".
    const QString expression = QRegularExpression::escape(pattern).replace("\\*", ".*");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(name).hasMatch();
}

void Faults::remove(Fault::Target target, const QString& pattern)
{
    std::erase_if(m_standing, [&](const Fault& fault) { return fault.target == target && fault.pattern == pattern; });
}

} // namespace sandbox
