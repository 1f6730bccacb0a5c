// The requests out on one game-server line whose answers may write the balances.
#pragma once

#include "core/storage/BalanceLedger.h"

#include <QString>

#include <deque>

/// Each request sent is watched on its own until the response that answers it has been dispatched, so that the
/// answer to one ends neither the watch of another nor, while any is out, what the balances know of the line. Until
/// they are answered, whatever the line delivers may be their answer: `answering` says so to the ledger.
class AwaitedAnswers {
public:
    AwaitedAnswers() = default;
    AwaitedAnswers(const AwaitedAnswers&) = delete;
    AwaitedAnswers& operator=(const AwaitedAnswers&) = delete;

    /// A request that a response of the same command answers.
    void sent(const QString& command);
    /// Whether a response of this command answers a request out, the oldest of that command, which is then taken off.
    /// Its watch ends with `closeAnswer`, once the response has been dispatched.
    bool take(const QString& command);
    /// The same for the oldest request out of any command.
    bool takeOldest();
    /// The answer taken has been dispatched.
    void closeAnswer() { m_Answer.close(); }
    /// The oldest request out of this command ends without an answer to dispatch: given up, which may have been paid
    /// all the same unless `isSettled`, or refused, which pays nothing.
    void end(const QString& command, bool isSettled);
    /// The latest request sent is given up unanswered: it may have been paid all the same. A late answer to it is still
    /// taken as its own.
    void abandonLatest();
    /// Every request out is given up unanswered, as its line is lost.
    void abandonAll();
    /// The same, forgetting the requests, as the line is closed.
    void clear();
    bool isEmpty() const { return m_Out.empty(); }
    /// While it lives, the balances written are those of the line's answers.
    BalanceLedger::Answering answering() const { return BalanceLedger::Answering(this); }

private:
    struct Out {
        QString command;
        BalanceLedger::Exchange exchange;
    };
    void takeAt(std::deque<Out>::iterator out);

    std::deque<Out> m_Out;
    BalanceLedger::Exchange m_Answer;
};
