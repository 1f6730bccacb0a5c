#pragma once

#include "engine/base/Value.h"

class FreeGameVO;

/// Counts the player's free spins and free cards, and announces their changes.
class FreeGameManager {
public:
    static FreeGameManager& Instance();

    /// Replaces both counters with those of the login reply.
    void Init(const Dict& userData);

    std::shared_ptr<FreeGameVO> FreeSpinData() const { return m_FreeSpinData; }
    std::shared_ptr<FreeGameVO> FreeCardData() const { return m_FreeCardData; }
    void setFreeSpinData(std::shared_ptr<FreeGameVO> data);
    void setFreeCardData(std::shared_ptr<FreeGameVO> data);

    void AddFreeSpinCount(int count, bool raiseEvent);
    void AddFreeCardCount(int count, bool raiseEvent);
    /// These take the server's count, and announce only a real change.
    void SynFreeSpinCount(int count, bool raiseEvent);
    void SynFreeCardCount(int count, bool raiseEvent);
    void RaiseEvent(bool raiseEvent) const;

private:
    FreeGameManager();

    std::shared_ptr<FreeGameVO> m_FreeSpinData;
    std::shared_ptr<FreeGameVO> m_FreeCardData;
};
