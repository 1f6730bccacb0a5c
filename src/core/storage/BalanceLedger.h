// Who may be believed about the player's coins and chips.
#pragma once

#include "engine/base/Ref.h"
#include "engine/time/Timer.h"

#include <algorithm>
#include <array>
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
        /// other request's time-out. A game-server request names its `line`, whose deliveries may be its answer.
        static Exchange open(bool isBackends = false, const void* line = nullptr);
        bool isOpen() const { return m_id != 0; }
        /// Its answer has been read.
        void close();

    private:
        friend class BalanceLedger;
        void drop();
        int m_id = 0;
    };

    /// While one lives, the balances written are the answer of its exchange, or of any exchange out on its line;
    /// without one they are a push.
    class Answering {
    public:
        explicit Answering(const Exchange& exchange);
        explicit Answering(const void* line);
        ~Answering();
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        int m_previous;
        const void* m_previousLine;
    };

    enum class Balance { Coins, Chips };
    /// Told by the store before it writes a balance: `isAdded` for a reward counted onto the stored figure, which
    /// otherwise is set whole.
    void beforeWrite(Balance balance, double stored, double written, bool isAdded);
    /// The figures that the header shows for the stored ones.
    double shownCoins(double stored) const { return m_Held[0].value_or(stored); }
    double shownChips(double stored) const { return m_Held[1].value_or(stored); }
    bool isSettled() const { return !m_Held[0] && !m_Held[1]; }

    /// The backend's answer to the question for the balances, once it has written them through the store; without
    /// balances, when the question went unanswered, and it is asked again a while later, a few times at most.
    void answered(bool hasBalances);
    /// The backend answered the question without the balances, as one without that question would: the figures stay
    /// in doubt until a balance set whole that nothing crossed ends it.
    void refused();
    /// The balances shown may lack a payment that no answer brought, as a refusal to pay twice says.
    void doubt();
    /// A new sign-in brings the balances whole, and whatever was in doubt before is gone.
    void restart();

private:
    BalanceLedger() = default;

    void askSoon(double seconds);
    void ask();
    void settle();
    void announceSoon();
    void closeExchange(int id, bool isAnswered);

    struct Out {
        bool isBackends = false;
        const void* line = nullptr;
        /// A balance from elsewhere was written while it was out.
        bool isCrossed = false;
    };
    bool isAnswering(int id, const Out& out) const;
    bool isBackendBusy() const;

    std::map<int, Out> m_Open;
    int m_LastId = 0;
    int m_Answering = 0;
    const void* m_AnsweringLine = nullptr;
    /// The coins and the chips shown while the stored ones are in doubt. They follow every balance set whole, which
    /// is the server's figure of its moment, and every reward that nothing crossed, but no reward that may be counted
    /// in a balance already.
    std::array<std::optional<double>, 2> m_Held;
    bool m_IsAsking = false;
    /// The backend cannot say the balances alone.
    bool m_IsRefused = false;
    int m_Asked = 0;
    Timer m_NextAsk;
    Timer m_Announce;
};
