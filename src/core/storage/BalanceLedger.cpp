#include "core/storage/BalanceLedger.h"

#include "backend/SocialImpl.h"
#include "core/events/Events.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/base/Log.h"

namespace {

/// Balances that keep crossing other answers are taken as they stand after so many tries, so that a room's stream of
/// pushes cannot keep the header still.
constexpr int k_MostAsks = 4;
/// After a failed try, the next waits this long, unless another answer shows the network back sooner.
constexpr double k_RetrySeconds = 20;

} // namespace

BalanceLedger& BalanceLedger::instance()
{
    // Never destroyed: exchanges may end as the process does.
    static BalanceLedger* const self = new BalanceLedger;
    return *self;
}

BalanceLedger::Exchange& BalanceLedger::Exchange::operator=(Exchange&& other) noexcept
{
    if (this != &other) {
        drop();
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

BalanceLedger::Exchange BalanceLedger::Exchange::open(bool isBackends, const void* line)
{
    BalanceLedger& ledger = instance();
    Exchange exchange;
    exchange.m_id = ++ledger.m_LastId;
    ledger.m_Open.emplace(exchange.m_id, Out{.isBackends = isBackends, .line = line});
    return exchange;
}

void BalanceLedger::Exchange::close()
{
    if (const int id = std::exchange(m_id, 0))
        instance().closeExchange(id, true);
}

void BalanceLedger::Exchange::drop()
{
    if (const int id = std::exchange(m_id, 0))
        instance().closeExchange(id, false);
}

BalanceLedger::Answering::Answering(const Exchange& exchange)
    : m_previous(std::exchange(instance().m_Answering, exchange.m_id)),
      m_previousLine(std::exchange(instance().m_AnsweringLine, nullptr))
{
}

BalanceLedger::Answering::Answering(const void* line)
    : m_previous(std::exchange(instance().m_Answering, 0)),
      m_previousLine(std::exchange(instance().m_AnsweringLine, line))
{
}

BalanceLedger::Answering::~Answering()
{
    instance().m_Answering = m_previous;
    instance().m_AnsweringLine = m_previousLine;
}

bool BalanceLedger::isAnswering(int id, const Out& out) const
{
    return id == m_Answering || (m_AnsweringLine && out.line == m_AnsweringLine);
}

void BalanceLedger::beforeWrite(Balance balance, double stored, double written, bool isAdded)
{
    // The same figure again says nothing new, whoever sends it, but it may say that the stored one is the server's.
    const bool isNews = isAdded || stored != written;
    bool isCrossed = false;
    for (auto& [id, out] : m_Open) {
        if (isAnswering(id, out))
            isCrossed = isCrossed || out.isCrossed;
        else if (isNews)
            out.isCrossed = true;
    }
    std::optional<double>& held = m_Held[std::size_t(balance)];
    if (isCrossed) {
        if (!isNews)
            return;
        // Neither this write nor the one that crossed it can be shown to hold the other.
        doubt();
        // A balance set whole is the server's figure of its moment, and never counts a payment twice.
        if (!isAdded && held)
            held = written;
        return;
    }
    if (!held)
        return;
    if (isAdded) {
        *held += written - stored;
        return;
    }
    // Set whole, with nothing crossed: newer than whatever put it in doubt.
    held.reset();
    if (isSettled())
        settle();
}

void BalanceLedger::answered(bool hasBalances)
{
    m_IsAsking = false;
    if (isSettled())
        return;
    if (!hasBalances)
        return m_Asked < k_MostAsks ? askSoon(k_RetrySeconds) : settle();
    const auto own = m_Open.find(m_Answering);
    if (own != m_Open.end() && own->second.isCrossed && m_Asked < k_MostAsks)
        return askSoon(0);
    settle();
}

void BalanceLedger::refused()
{
    m_IsAsking = false;
    if (isSettled())
        return;
    Log::warning("The backend gave no balances; the next balance set whole that nothing crossed is awaited");
    m_IsRefused = true;
    m_NextAsk.cancel();
}

void BalanceLedger::restart()
{
    for (auto& [id, out] : m_Open)
        out.isCrossed = false;
    m_Held = {};
    m_IsAsking = false;
    m_IsRefused = false;
    m_Asked = 0;
    m_NextAsk.cancel();
}

void BalanceLedger::doubt()
{
    Storage& storage = Storage::GetInstance();
    if (!storage.m_UserDataDictionary)
        return;
    if (isSettled()) {
        m_Held = {storage.Coins(), storage.Chips()};
        Log::message("The balances are in doubt");
    }
    if (!m_IsAsking && !m_IsRefused)
        askSoon(0);
}

void BalanceLedger::askSoon(double seconds)
{
    if (m_NextAsk.isPending() && m_NextAsk.remaining() <= seconds)
        return;
    m_NextAsk.cancel();
    m_NextAsk = Timer::after(this, seconds, [this] { ask(); });
}

bool BalanceLedger::isBackendBusy() const
{
    return std::ranges::any_of(m_Open, [](const auto& entry) { return entry.second.isBackends; });
}

void BalanceLedger::ask()
{
    // Asked again once the last backend request out has ended.
    if (isSettled() || m_IsAsking || m_IsRefused || isBackendBusy())
        return;
    if (!SocialEngine::hasBackend() || !Storage::GetInstance().m_UserDataDictionary)
        return settle();
    m_IsAsking = true;
    ++m_Asked;
    SocialEngine::backend().CallGetBalances();
}

void BalanceLedger::settle()
{
    m_Held = {};
    m_Asked = 0;
    m_IsRefused = false;
    m_NextAsk.cancel();
    announceSoon();
}

void BalanceLedger::announceSoon()
{
    // Once the figure that settles them is stored: a store tells of a balance before it writes it.
    if (m_Announce.isPending())
        return;
    m_Announce = Timer::after(this, 0, [] {
        Events::instance().Raise(CommonUpdateCoins());
        Events::instance().Raise(CommonUpdateChips());
    });
}

void BalanceLedger::closeExchange(int id, bool isAnswered)
{
    m_Open.erase(id);
    if (!isAnswered)
        doubt();
    else if (!isSettled() && !m_IsAsking && !m_IsRefused)
        askSoon(0);
}
