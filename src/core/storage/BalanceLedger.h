// Who may be believed about the player's coins and chips.
#pragma once

#include "engine/base/Ref.h"
#include "engine/time/Timer.h"

#include <algorithm>
#include <map>
#include <optional>

/// The servers hold the player's coins and chips. Answers and pushes either set them whole or, for a reward, add to
/// them, and two exchanges that were out at once may each have been answered before or after the other was paid for.
/// Once a balance is written while another exchange that may write one is out, the later of the two writes cannot be
/// trusted: the header then keeps the figures it showed, and the balances are asked for afresh, so that what is shown
/// next is newer than both. An exchange given up unanswered may have been paid for too, and is taken the same way.
class BalanceLedger : public Tracked {
public:
    static BalanceLedger& instance();

    /// A request to a server whose answer may write the balances. It ends answered by `close`; dropped before that, the
    /// balances are in doubt.
    class Exchange {
    public:
        Exchange() = default;
        Exchange(Exchange&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
        Exchange& operator=(Exchange&& other) noexcept;
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;
        ~Exchange() { drop(); }

        /// A backend request's: the balances are asked for only while none is out, so that the question takes no
        /// other request's time-out.
        static Exchange open(bool isBackends = false);
        bool isOpen() const { return m_id != 0; }
        /// Its answer has been read.
        void close();

    private:
        friend class BalanceLedger;
        void drop();
        int m_id = 0;
    };

    /// While one lives, the balances written are the answer of its exchange; without one they are a push.
    class Answering {
    public:
        explicit Answering(const Exchange& exchange);
        ~Answering();
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        int m_previous;
    };

    /// Told by the store before it writes the coins or the chips.
    void beforeWrite();
    /// The figures that the header shows for the stored ones.
    double shownCoins(double stored) const { return m_Held ? m_Held->coins : stored; }
    double shownChips(double stored) const { return m_Held ? m_Held->chips : stored; }
    bool isSettled() const { return !m_Held; }

    /// The backend's answer to the question for the balances, once it has written them through the store; without
    /// balances, when the question went unanswered, and it is asked again a while later, a few times at most.
    void answered(bool hasBalances);
    /// The backend answered the question without the balances: the stored ones are shown, as they stand.
    void refused();
    /// The balances shown may lack a payment that no answer brought, as a refusal to pay twice says.
    void doubt();
    /// A new sign-in brings the balances whole, and whatever was in doubt before is gone.
    void restart();

private:
    BalanceLedger() = default;
    struct Figures {
        double coins = 0;
        double chips = 0;
    };

    void askSoon(double seconds);
    void ask();
    void settle();
    void closeExchange(int id, bool isAnswered);

    struct Out {
        bool isBackends = false;
        /// A balance from elsewhere was written while it was out.
        bool isCrossed = false;
    };
    bool isBackendBusy() const;

    std::map<int, Out> m_Open;
    int m_LastId = 0;
    int m_Answering = 0;
    std::optional<Figures> m_Held;
    bool m_IsAsking = false;
    int m_Asked = 0;
    Timer m_NextAsk;
};
