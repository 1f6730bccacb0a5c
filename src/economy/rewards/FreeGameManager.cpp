/*
 * Holds one shared pair of counters, for free spins and free cards, and raises a common event when
 * they change. Init fills both from the user data, and the Add and Syn methods adjust them
 * afterwards. The constructor and both setters pass through orEmpty, so the counters are never
 * null and the other methods use them unchecked.
 */
#include "economy/rewards/FreeGameManager.h"

#include "backend/records/FreeGameVO.h"
#include "core/events/PlayerEvents.h"
#include "core/util/Malformed.h"

namespace {

std::shared_ptr<FreeGameVO> orEmpty(std::shared_ptr<FreeGameVO> counter)
{
    return counter ? std::move(counter) : std::make_shared<FreeGameVO>();
}

/// None without a usable grant under `key`.
std::shared_ptr<FreeGameVO> counterOf(const Dict& userData, const QString& key, void (FreeGameVO::*fill)(const Dict&))
{
    const auto grant = userData.get(key).tryDict();
    // If fill fails on malformed data, the half-filled counter is dropped and null returned, which
    // the setters turn into an empty counter.
    auto counter = std::make_shared<FreeGameVO>();
    return grant && skipIfMalformed(key, [&] { std::invoke(fill, *counter, *grant); }) ? counter : nullptr;
}

} // namespace

FreeGameManager::FreeGameManager() : m_FreeSpinData(orEmpty(nullptr)), m_FreeCardData(orEmpty(nullptr)) {}

FreeGameManager& FreeGameManager::Instance()
{
    static FreeGameManager m_Instance;
    return m_Instance;
}

void FreeGameManager::Init(const Dict& userData)
{
    // A missing grant also replaces the counter, so counts from an earlier login do not linger.
    setFreeSpinData(counterOf(userData, "free_spin", &FreeGameVO::InitFreeSpinVO));
    setFreeCardData(counterOf(userData, "free_card", &FreeGameVO::InitFreeCardVO));
}

void FreeGameManager::setFreeSpinData(std::shared_ptr<FreeGameVO> data)
{
    m_FreeSpinData = orEmpty(std::move(data));
}

void FreeGameManager::setFreeCardData(std::shared_ptr<FreeGameVO> data)
{
    m_FreeCardData = orEmpty(std::move(data));
}

// Announces even a count of 0, unlike the Syn methods.
void FreeGameManager::AddFreeSpinCount(int count, bool raiseEvent)
{
    m_FreeSpinData->AddCount(count);
    RaiseEvent(raiseEvent);
}

void FreeGameManager::AddFreeCardCount(int count, bool raiseEvent)
{
    m_FreeCardData->AddCount(count);
    RaiseEvent(raiseEvent);
}

void FreeGameManager::SynFreeSpinCount(int count, bool raiseEvent)
{
    if (m_FreeSpinData->SynCount(count))
        RaiseEvent(raiseEvent);
}

void FreeGameManager::SynFreeCardCount(int count, bool raiseEvent)
{
    if (m_FreeCardData->SynCount(count))
        RaiseEvent(raiseEvent);
}

void FreeGameManager::RaiseEvent(bool raiseEvent) const
{
    // The event does not say which of the two counters changed.
    if (raiseEvent)
        Events::instance().Raise(UIObtainFreeGameNumEvent());
}
