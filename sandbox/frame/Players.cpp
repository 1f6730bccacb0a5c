/*
 * Keeps player records and shared documents in SQLite and lets callers change them as objects in
 * memory. Inside transaction(), edit() and shared() load an entry once into a map and hand out
 * references to it; when the work ends, all loaded entries are written back, changed or not, and
 * then committed. Logins, sessions and used keys skip the maps: their statements run at once, and
 * inside a transaction they roll back with the rest.
 */
#include "sandbox/frame/Players.h"

#include "sandbox/frame/Database.h"
#include "sandbox/frame/Failure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QScopeGuard>
#include <QUuid>

namespace sandbox {
namespace {

constexpr const char* kSetUp[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "PRAGMA foreign_keys = ON",
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT,"
    " coins INTEGER CHECK (coins >= 0), chips INTEGER CHECK (chips >= 0), xp INTEGER, level INTEGER,"
    " trophies INTEGER, state TEXT, session TEXT UNIQUE)",
    "CREATE TABLE IF NOT EXISTS logins (network TEXT, credential TEXT,"
    " player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE, PRIMARY KEY (network, credential))",
    "CREATE TABLE IF NOT EXISTS used_keys (owner TEXT, key TEXT, PRIMARY KEY (owner, key))",
    "CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, content TEXT)",
    // The client takes an id of fewer than eight characters for a robot's.
    "INSERT INTO sqlite_sequence SELECT 'players', 10000000 WHERE NOT EXISTS (SELECT * FROM sqlite_sequence)",
};

QString databasePath(const QString& dataDir)
{
    if (dataDir.isEmpty())
        return ":memory:";
    if (!QDir().mkpath(dataDir))
        fail("cannot create the folder " + dataDir);
    return QDir(dataDir).filePath("sandbox.sqlite");
}

// The same text gives the same hash, which is what lets findByLogin() and findBySession() search
// by equality.
QString hashed(const QString& secret)
{
    return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex();
}

/// SQLite would match "010000001" to 10000001, and one player could be edited under two names.
qint64 rowOf(const QString& id)
{
    const qint64 row = id.toLongLong();
    // Only the plain spelling survives the round trip: "10000001" gives 10000001, while
    // "010000001" and "abc" give 0, which is no player's row.
    return QString::number(row) == id ? row : 0;
}

std::optional<QString> optionalText(const QVariant& value)
{
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

Json parseDocument(const QVariant& text)
{
    // A player fresh from create() has NULL in the state column, which reads as an empty object.
    return text.isNull() ? Json::object() : Json::parse(text.toString().toStdString());
}

bool spend(qint64& balance, qint64 price)
{
    // A negative price would raise the balance. From 100, a price of 100 leaves 0, and 101 changes
    // nothing.
    if (price < 0 || price > balance)
        return false;
    balance -= price;
    return true;
}

} // namespace

bool Player::spendCoins(qint64 price)
{
    return spend(coins, price);
}

bool Player::spendChips(qint64 price)
{
    return spend(chips, price);
}

Json& Player::state(const QString& feature)
{
    // Adding an entry to a std::map leaves references to the others good, so a caller can hold the
    // documents of two features at once.
    return m_states.try_emplace(feature, Json::object()).first->second;
}

const Json& Player::state(const QString& feature) const
{
    // One object serves for all absent features, so this overload can return a reference without
    // adding an entry.
    static const Json empty = Json::object();
    const auto state = m_states.find(feature);
    return state == m_states.end() ? empty : state->second;
}

Players::Players(const QString& dataDir) : m_database(std::make_unique<Database>(databasePath(dataDir)))
{
    for (const char* statement : kSetUp)
        m_database->run(statement);
}

Players::~Players() = default;

void Players::transaction(const std::function<void()>& work)
{
    // A nested call only runs its work. Saving and committing are left to the outermost call, so
    // the inner changes stand or fall with it.
    if (m_isInTransaction)
        return work();

    // IMMEDIATE takes SQLite's write lock now and not at the first write. The flag is set
    // afterwards, so a failed BEGIN does not leave a transaction marked as open.
    m_database->run("BEGIN IMMEDIATE");
    m_isInTransaction = true;
    // Runs after the COMMIT or the ROLLBACK. Entries left in the maps would show up in get() and
    // be saved by the next transaction.
    const auto finish = qScopeGuard([this] {
        m_isInTransaction = false;
        m_editedPlayers.clear();
        m_editedDocuments.clear();
    });
    try {
        work();
        // Saving is inside the try because the table's CHECK refuses a balance below zero only
        // here, and that has to undo the rest as well.
        for (const auto& [id, player] : m_editedPlayers)
            save(player);
        for (const auto& [name, content] : m_editedDocuments)
            m_database->run("REPLACE INTO documents VALUES (?, ?)", {name, QString::fromStdString(content.dump())});
        m_database->run("COMMIT");
    } catch (...) {
        m_database->run("ROLLBACK");
        throw;
    }
}

void Players::update(const QString& id, const std::function<void(Player&)>& change)
{
    transaction([&] { change(edit(id)); });
}

Player& Players::create()
{
    requireTransaction();
    // The other columns stay NULL, which passes the CHECKs and which load() reads as empty text, 0
    // and no states.
    m_database->run("INSERT INTO players (level) VALUES (1)");
    return edit(m_database->value("SELECT last_insert_rowid()").toString());
}

Player& Players::edit(const QString& id)
{
    requireTransaction();
    // A second edit() of the same id gives the same object, with the changes made so far. An
    // unknown id throws in load(), before anything is added.
    if (!m_editedPlayers.contains(id))
        m_editedPlayers.emplace(id, load(id));
    return m_editedPlayers.at(id);
}

Json& Players::shared(const QString& name)
{
    requireTransaction();
    if (!m_editedDocuments.contains(name)) {
        const QVariant content = m_database->value("SELECT content FROM documents WHERE name = ?", {name});
        m_editedDocuments.emplace(name, parseDocument(content));
    }
    return m_editedDocuments.at(name);
}

bool Players::once(const QString& owner, const QString& key)
{
    requireTransaction();
    // A null QString would be bound as NULL, which equals nothing and so would pass every time.
    m_database->run("INSERT OR IGNORE INTO used_keys VALUES (ifnull(?, ''), ifnull(?, ''))", {owner, key});
    // changes() counts the rows of the INSERT: 1 for a new pair, 0 for an ignored duplicate. A
    // rollback takes the key away again, so a request that failed can be repeated.
    return m_database->value("SELECT changes()").toInt() == 1;
}

void Players::remove(const QString& id)
{
    requireTransaction();
    // A record already loaded stays in the edit map, but save() is an UPDATE that then matches no
    // row, so the player does not come back.
    m_database->run("DELETE FROM players WHERE id = ?", {rowOf(id)});
    // An owner need not be a player, so this table has no foreign key and the cascade that clears
    // the logins does not reach it.
    m_database->run("DELETE FROM used_keys WHERE owner = ?", {id});
}

bool Players::exists(const QString& id) const
{
    return m_database->value("SELECT id FROM players WHERE id = ?", {rowOf(id)}).isValid();
}

Player Players::get(const QString& id) const
{
    // Inside a transaction this gives the record as edited so far, not the row still in the
    // database.
    const auto edited = m_editedPlayers.find(id);
    return edited == m_editedPlayers.end() ? load(id) : edited->second;
}

QStringList Players::ids() const
{
    QStringList ids;
    for (const QVariantList& row : m_database->run("SELECT id FROM players ORDER BY id"))
        ids.append(row[0].toString());
    return ids;
}

void Players::link(const QString& id, const QString& network, const QString& credential)
{
    // The key is network and credential, so linking a credential already in use moves it to this
    // player.
    m_database->run("REPLACE INTO logins VALUES (?, ?, ?)", {network, hashed(credential), rowOf(id)});
}

void Players::unlink(const QString& network, const QString& credential)
{
    m_database->run("DELETE FROM logins WHERE network = ? AND credential = ?", {network, hashed(credential)});
}

std::optional<QString> Players::findByLogin(const QString& network, const QString& credential) const
{
    return optionalText(m_database->value("SELECT player FROM logins WHERE network = ? AND credential = ?",
                                          {network, hashed(credential)}));
}

QString Players::openSession(const QString& id)
{
    const QString sessionId = QUuid::createUuid().toString(QUuid::Id128);
    // There is one session column per player, so this overwrite is what ends the previous session.
    m_database->run("UPDATE players SET session = ? WHERE id = ?", {hashed(sessionId), rowOf(id)});
    return sessionId;
}

void Players::closeSession(const QString& id)
{
    // A UNIQUE column may hold many NULLs, so any number of players can be without a session.
    m_database->run("UPDATE players SET session = NULL WHERE id = ?", {rowOf(id)});
}

std::optional<QString> Players::findBySession(const QString& sessionId) const
{
    return optionalText(m_database->value("SELECT id FROM players WHERE session = ?", {hashed(sessionId)}));
}

Player Players::load(const QString& id) const
{
    const auto rows =
        m_database->run("SELECT name, coins, chips, xp, level, trophies, state FROM players WHERE id = ?", {rowOf(id)});
    if (rows.isEmpty())
        fail("there is no player " + id);
    const QVariantList& row = rows.first();
    Player player;
    player.id = id;
    player.name = row[0].toString();
    player.coins = row[1].toLongLong();
    player.chips = row[2].toLongLong();
    player.xp = row[3].toLongLong();
    player.level = row[4].toInt();
    player.trophies = row[5].toLongLong();
    // Kept in a variable because items() only refers to the document, whose values are then moved
    // out.
    Json states = parseDocument(row[6]);
    for (const auto& entry : states.items())
        player.m_states.emplace(QString::fromStdString(entry.key()), std::move(entry.value()));
    return player;
}

void Players::save(const Player& player)
{
    // All features share one column, as an object keyed by feature name, which load() takes apart
    // again.
    Json states = Json::object();
    for (const auto& [feature, state] : player.m_states)
        states[feature.toStdString()] = state;
    m_database->run(
        "UPDATE players SET name = ?, coins = ?, chips = ?, xp = ?, level = ?, trophies = ?, state = ? WHERE id = ?",
        {player.name, player.coins, player.chips, player.xp, player.level, player.trophies, toText(states),
         rowOf(player.id)});
}

void Players::requireTransaction() const
{
    if (!m_isInTransaction)
        fail("this needs Players::transaction() around it");
}

} // namespace sandbox
