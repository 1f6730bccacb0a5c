#include "clubs/friends/InviteModel.h"

#include "core/events/FriendEvents.h"
#include "core/util/Malformed.h"

#include <unordered_set>

InviteModel::InviteModel()
{
    Events::instance().AddListener(this, &InviteModel::onFriendList);
}

InviteModel::~InviteModel()
{
    RemoveListeners();
}

void InviteModel::RemoveListeners()
{
    Events::instance().RemoveListener(this, &InviteModel::onFriendList);
}

void InviteModel::onFriendList(const SocialFriendListResponseEvent& event)
{
    const std::optional<Array> entries = event.param.get("friendList").tryArray();
    m_HasNoFriends = !entries;
    if (entries)
        takeList(*entries);
    AvailableFriendsListCallback({event.param.get("isGiftCenterFriendsList").text() == "True"});
}

// A new list replaces the old one whole, and with it the selection; the old friends go with their handlers.
void InviteModel::takeList(const Array& entries)
{
    m_FriendList.clear();
    m_FriendFirstNamePrefixTree = std::make_unique<FriendTrie>();
    m_FriendLastNamePrefixTree = std::make_unique<FriendTrie>();
    m_SelectedDictionary.clear();
    m_SelectedDictionary.reserve(k_MaxSelected);
    // One friend the network describes badly must not cost the player the others.
    for (const Value& entry : entries)
        skipIfMalformed("friend", [&] { addFriend(entry.asDict()); });
}

void InviteModel::addFriend(const Dict& entry)
{
    const QString pictureUrl = entry["picture"].asDict()["data"].asDict()["url"].text();
    const QString name = entry["name"].text();
    auto chosen = std::make_shared<Friend>(name, entry["id"].text(), pictureUrl);
    chosen->onSelected.add(this, &InviteModel::onFriendSelected);
    chosen->onDeselected.add(this, &InviteModel::onFriendDeselected);
    m_FriendList.push_back(chosen);

    // Only the whole name and the second word are searched; empty pieces count, so "A  B" has no second word.
    const QStringList words = name.split(' ');
    const QString secondWord = words.size() >= 2 ? lowered(words[1]) : QString("");
    Collections::TrieExtensions::AddToTerminalNodeList(*m_FriendFirstNamePrefixTree, lowered(name), chosen);
    Collections::TrieExtensions::AddToTerminalNodeList(*m_FriendLastNamePrefixTree, secondWord, chosen);
}

List<InviteModel::FriendPtr> InviteModel::GetFriendsByPrefix(const QString& prefix) const
{
    List<FriendPtr> found;
    if (!hasList())
        return found;
    std::unordered_set<const Friend*> seen;
    for (const FriendTrie* trie : {m_FriendFirstNamePrefixTree.get(), m_FriendLastNamePrefixTree.get()}) {
        for (const auto& entry : trie->GetByPrefix(prefix)) {
            for (const FriendPtr& each : entry.Value) {
                if (seen.insert(each.get()).second)
                    found.push_back(each);
            }
        }
    }
    return found;
}

// At the cap, the latest pick gives way to the new one, so the first 49 stay.
void InviteModel::onFriendSelected(Friend& chosen)
{
    const auto isChosen = [&](const FriendPtr& each) { return each->ID() == chosen.ID(); };
    if (!m_SelectedDictionary.firstWhere(isChosen)) {
        if (m_SelectedDictionary.count() >= k_MaxSelected)
            m_SelectedDictionary.back()->setSelected(false);
        const FriendPtr record = m_FriendList.firstWhere([&](const FriendPtr& each) { return each.get() == &chosen; });
        if (record)
            m_SelectedDictionary.push_back(record);
    }
    AmountSelectedChanged();
}

void InviteModel::onFriendDeselected(Friend& dropped)
{
    m_SelectedDictionary.removeIf([&](const FriendPtr& each) { return each->ID() == dropped.ID(); });
    AmountSelectedChanged();
}
