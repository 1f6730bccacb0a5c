// The players' records, kept in SQLite and changed only in transactions.
#pragma once

#include "sandbox/frame/Json.h"

#include <functional>
#include <map>
#include <optional>

namespace sandbox {

class Database;

class Player {
public:
    /// Eight digits.
    QString id;
    QString name;
    qint64 coins = 0;
    qint64 chips = 0;
    qint64 xp = 0;
    int level = 1;
    qint64 trophies = 0;

    /// Each takes the price and gives true, or gives false when the balance is short or the price negative.
    [[nodiscard]] bool spendCoins(qint64 price);
    [[nodiscard]] bool spendChips(qint64 price);

    /// A feature's own document, saved with the record. At first an empty object.
    Json& state(const QString& feature);
    const Json& state(const QString& feature) const;

private:
    friend class Players;

    std::map<QString, Json> m_states;
};

class Players {
public:
    /// An empty folder name keeps them in memory.
    explicit Players(const QString& dataDir);
    ~Players();

    /// Saves all that `work` changes, or nothing when it throws or leaves a balance below zero.
    /// A transaction inside another is part of it. Every backend call runs in one.
    void transaction(const std::function<void()>& work);
    /// A transaction on one player.
    void update(const QString& id, const std::function<void(Player&)>& change);

    // These need a transaction, and the references are good until it ends.

    /// A bare record; createPlayer() in http/Login.h also gives it what a new player starts with.
    Player& create();
    Player& edit(const QString& id);
    /// A document that belongs to no one player (the clubs, a leaderboard). At first an empty object.
    Json& shared(const QString& name);
    /// True only the first time for this owner and key, so that a repeated request pays once. The owner is a player's
    /// id, or any other name for a key that all players share.
    [[nodiscard]] bool once(const QString& owner, const QString& key);
    void remove(const QString& id);

    // These work at any time.

    bool exists(const QString& id) const;
    /// A copy. Throws for an unknown id.
    Player get(const QString& id) const;
    QStringList ids() const;

    /// Lets `credential` of `network` ("guest", "facebook", ...) sign in as the player. Only its hash is kept.
    void link(const QString& id, const QString& network, const QString& credential);
    void unlink(const QString& network, const QString& credential);
    std::optional<QString> findByLogin(const QString& network, const QString& credential) const;

    /// Gives a new session id, which replaces the player's last. Only its hash is kept.
    QString openSession(const QString& id);
    void closeSession(const QString& id);
    std::optional<QString> findBySession(const QString& sessionId) const;

private:
    Player load(const QString& id) const;
    void save(const Player& player);
    void requireTransaction() const;

    std::unique_ptr<Database> m_database;
    bool m_isInTransaction = false;
    std::map<QString, Player> m_editedPlayers;
    std::map<QString, Json> m_editedDocuments;
};

} // namespace sandbox
