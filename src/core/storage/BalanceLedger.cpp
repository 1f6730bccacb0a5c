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

BalanceLedger::Exchange BalanceLedger::Exchange::open(bool isBackends)
{
    BalanceLedger& ledger = instance();
    Exchange exchange;
    exchange.m_id = ++ledger.m_LastId;
    ledger.m_Open.emplace(exchange.m_id, Out{.isBackends = isBackends});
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
    : m_previous(std::exchange(instance().m_Answering, exchange.m_id))
{
}

BalanceLedger::Answering::~Answering()
{
    instance().m_Answering = m_previous;
}

void BalanceLedger::beforeWrite()
{
    bool isCrossed = false;
    for (auto& [id, out] : m_Open) {
        if (id == m_Answering)
            isCrossed = out.isCrossed;
        else
            out.isCrossed = true;
    }
    if (isCrossed)
        doubt();
}

void BalanceLedger::answered(bool hasBalances)
{
    m_IsAsking = false;
    if (!m_Held)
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
    Log::warning("The backend gave no balances; the stored ones are shown");
    if (m_Held)
        settle();
}

void BalanceLedger::restart()
{
    for (auto& [id, out] : m_Open)
        out.isCrossed = false;
    m_Held.reset();
    m_IsAsking = false;
    m_Asked = 0;
    m_NextAsk.cancel();
}

void BalanceLedger::doubt()
{
    Storage& storage = Storage::GetInstance();
    if (!storage.m_UserDataDictionary)
        return;
    if (!m_Held) {
        m_Held = Figures{storage.Coins(), storage.Chips()};
        Log::message("The balances are asked for afresh");
    }
    if (!m_IsAsking)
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
    if (!m_Held || m_IsAsking || isBackendBusy())
        return;
    if (!SocialEngine::hasBackend() || !Storage::GetInstance().m_UserDataDictionary)
        return settle();
    m_IsAsking = true;
    ++m_Asked;
    SocialEngine::backend().CallGetBalances();
}

void BalanceLedger::settle()
{
    m_Held.reset();
    m_Asked = 0;
    m_NextAsk.cancel();
    Events::instance().Raise(CommonUpdateCoins());
    Events::instance().Raise(CommonUpdateChips());
}

void BalanceLedger::closeExchange(int id, bool isAnswered)
{
    m_Open.erase(id);
    if (!isAnswered)
        doubt();
    else if (m_Held && !m_IsAsking)
        askSoon(0);
}
