// The faults that are switched on, and the one-line language that switches them (see docs/sandbox.md).
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace sandbox {

struct Fault {
    enum class Target { Script, Action, File, Media, Connection, Command };
    enum class Effect { Delay, Stall, Error, Cut, Malformed, Empty, Refuse, Drop, Silence, Kick, Ignore };

    Target target = Target::Script;
    /// "*" stands for any run of characters.
    QString pattern;
    Effect effect = Effect::Delay;
    /// Milliseconds of a delay, or the HTTP status of an error.
    qint64 amount = 0;
    /// Without a number the fault lasts until it is cleared.
    std::optional<int> timesLeft;
    /// Tells this fault from a later one on the same target.
    int id = 0;
};

class Faults {
public:
    /// Throws std::runtime_error for a bad line, and then changes nothing.
    void apply(const QString& line);

    /// The latest fault on `name`, which has then been used once.
    std::optional<Fault> take(Fault::Target target, const QString& name, std::optional<Fault::Effect> only = {});
    /// Whether it has been neither cleared nor replaced. Being used up does not end what a fault is already holding.
    bool isStanding(int id) const;
    bool isDown() const { return m_isDown; }
    /// The faults that act once on the connections that are open, set since the last call.
    std::vector<Fault> takeImmediate();

    static bool matches(const QString& pattern, const QString& name);

private:
    void remove(Fault::Target target, const QString& pattern);

    std::vector<Fault> m_standing;
    std::vector<Fault> m_immediate;
    bool m_isDown = false;
    int m_lastId = 0;
};

} // namespace sandbox
