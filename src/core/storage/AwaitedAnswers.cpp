/*
 * Queues an open ledger exchange for each command sent, oldest first. Taking an answer moves its
 * exchange into m_Answer, which stays open until the next take or an abandonAll closes it.
 */
#include "core/storage/AwaitedAnswers.h"

#include <algorithm>

void AwaitedAnswers::sent(const QString& command)
{
    m_Out.push_back({command, BalanceLedger::Exchange::open(false, this)});
}

bool AwaitedAnswers::take(const QString& command)
{
    // The search runs from the front, so of two equal commands the earlier one is answered first.
    const auto out = std::ranges::find(m_Out, command, &Out::command);
    if (out == m_Out.end())
        return false;
    takeAt(out);
    return true;
}

bool AwaitedAnswers::takeOldest()
{
    if (m_Out.empty())
        return false;
    takeAt(m_Out.begin());
    return true;
}

void AwaitedAnswers::takeAt(std::deque<Out>::iterator out)
{
    // An answer not closed by now was dispatched all the same.
    m_Answer.close();
    // Moved out before the erase, which destroys the entry.
    m_Answer = std::move(out->exchange);
    m_Out.erase(out);
}

void AwaitedAnswers::end(const QString& command, bool isSettled)
{
    const auto out = std::ranges::find(m_Out, command, &Out::command);
    if (out == m_Out.end())
        return;
    if (isSettled)
        out->exchange.close();
    m_Out.erase(out);
}

void AwaitedAnswers::abandonLatest()
{
    // The entry stays with an empty exchange, so a late answer still finds its place in the queue.
    if (!m_Out.empty())
        m_Out.back().exchange = {};
}

void AwaitedAnswers::abandonAll()
{
    for (Out& out : m_Out)
        out.exchange = {};
    // The one being dispatched was read.
    m_Answer.close();
}

void AwaitedAnswers::clear()
{
    abandonAll();
    m_Out.clear();
}
