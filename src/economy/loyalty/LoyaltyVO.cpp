/*
 * Reads loyalty figures out of a dictionary from the player data or a reward. Most getters look
 * their key up through read() on each call and fall back to 0 when the block, the key or a usable
 * value is missing. The privilege rows are the exception: they are converted once and cached, and
 * the player's row is picked from them by level.
 */
#include "economy/loyalty/LoyaltyVO.h"

#include "core/assets/AssetManager.h"
#include "core/localization/Localization.h"
#include "core/util/DictionaryExtensions.h"

// Without user data or a "loyalty" table the result is still an object, just one with no block.
std::shared_ptr<LoyaltyVO> LoyaltyVO::FromUserData(const std::optional<Dict>& userData)
{
    return std::make_shared<LoyaltyVO>(userData ? userData->get("loyalty").tryDict() : std::nullopt);
}

QString LoyaltyVO::GetLoyaltyName(int level)
{
    // Names end with the enum's last entry, 6, so level 9 is looked up as "loyalty_l6".
    const int highest = static_cast<int>(eLoyaltyLevel::Pos_Vantry);
    return Localization::Localize("loyalty_l" + QString::number(std::min(level, highest)));
}

Sprite LoyaltyVO::GetLoyaltyIcon(int level)
{
    return AssetManager::instance->GetLoyaltyIcon(level);
}

int LoyaltyVO::Level() const
{
    return read("loyalty_level").tryInt().value_or(0);
}

float LoyaltyVO::LoyaltyPoints() const
{
    return read("loyalty_point").tryFloat().value_or(0);
}

float LoyaltyVO::LoyaltyThisLevel() const
{
    return read("loyalty_this_level_begin").tryFloat().value_or(0);
}

float LoyaltyVO::LoyaltyNextLevel() const
{
    return read("loyalty_next_level_begin").tryFloat().value_or(0);
}

double LoyaltyVO::LoyaltyBuffEndTime() const
{
    return read("loyalty_level_buff_end_time").tryDouble().value_or(0);
}

int LoyaltyVO::ThisMonthPurchaseCount() const
{
    return read("this_month_purchase_count").tryInt().value_or(0);
}

float LoyaltyVO::MaxPurchaseLoyaltyPoints() const
{
    return read("loyalty_calc_purchase_lt").tryFloat().value_or(0);
}

float LoyaltyVO::PurchaseLoyaltyPointsFactor() const
{
    return read("loyalty_calc_f").tryFloat().value_or(0);
}

int LoyaltyVO::AddLoyaltyPoint() const
{
    return read("add_loyalty_point").tryInt().value_or(0);
}

const List<Dict>& LoyaltyVO::PrivilegeDictionary() const
{
    // Filled by the first call and never reassigned, which keeps the returned reference valid for
    // as long as this object lives.
    if (!m_Privileges) {
        m_Privileges.emplace();
        // A row that is not a table stays as an empty one, so that index and level keep in step.
        for (const Value& row : read("privileges").tryArray().value_or(Array()))
            m_Privileges->push_back(row.tryDict().value_or(Dict()));
    }
    return *m_Privileges;
}

Dict LoyaltyVO::UserPrivilegeDictionary() const
{
    const List<Dict>& rows = PrivilegeDictionary();
    const int level = Level();
    // The row is found by position, not by a level stored inside it.
    return rows.hasIndex(level) ? rows[level] : Dict();
}

Value LoyaltyVO::read(const QString& key) const
{
    return m_Block ? CheckGetValue(*m_Block, key) : Value();
}

Value LoyaltyVO::privilege(const QString& key) const
{
    return CheckGetValue(UserPrivilegeDictionary(), key);
}
