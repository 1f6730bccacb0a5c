#pragma once

#include "clubs/friends/Friend.h"
#include "clubs/friends/Trie.h"
#include "engine/base/Callbacks.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <memory>
#include <optional>

class SocialFriendListResponseEvent;

struct FriendsListArgs {
    bool isGiftCenterFriendsList = false;
};

/// The friends of one list from the social network, with their search by name and the player's pick of at most 50.
/// The invite and the gift screens each make one (as `FriendInviteModel` or `GiftCenterModel`) and drop it with
/// themselves; every list that the login provider answers with reaches every model alive.
class InviteModel : public Tracked {
public:
    using FriendPtr = std::shared_ptr<Friend>;
    using FriendTrie = Collections::Trie<List<FriendPtr>>;

    static constexpr int k_MaxSelected = 50;

    InviteModel();
    virtual ~InviteModel();
    InviteModel(const InviteModel&) = delete;
    InviteModel& operator=(const InviteModel&) = delete;

    /// Stops hearing the lists; the screen calls it when it goes.
    virtual void RemoveListeners();
    /// Asks for a list; the models of the two screens ask the login provider for theirs.
    virtual void CallGetFriendInviteList() {}

    /// The friends of the last list, in its order; empty before the first.
    const List<FriendPtr>& FriendList() const { return m_FriendList; }
    bool hasList() const { return m_FriendFirstNamePrefixTree != nullptr; }
    /// Every friend whose whole name or second word begins with `prefix`, which the caller has lower-cased: the
    /// whole-name matches first, then the rest, each friend once.
    List<FriendPtr> GetFriendsByPrefix(const QString& prefix) const;
    /// The selection, in the order it was made.
    List<FriendPtr> SelectedFriends() const { return m_SelectedDictionary; }
    int SelectedCount() const { return m_SelectedDictionary.count(); }
    /// The last list event came without a list.
    bool HasNoFriends() const { return m_HasNoFriends; }

    /// Once for each list event, after the model has taken it.
    Callbacks<FriendsListArgs> AvailableFriendsListCallback;
    /// After every change of the selection, and after every pick of a friend already picked.
    Callbacks<> AmountSelectedChanged;

    /// Used also by the row and the search, so that both read names alike.
    static QString lowered(const QString& text) { return text.toLower(); }

private:
    void onFriendList(const SocialFriendListResponseEvent& event);
    void takeList(const Array& entries);
    void addFriend(const Dict& entry);
    void onFriendSelected(Friend& chosen);
    void onFriendDeselected(Friend& dropped);

    List<FriendPtr> m_FriendList;
    std::unique_ptr<FriendTrie> m_FriendFirstNamePrefixTree;
    std::unique_ptr<FriendTrie> m_FriendLastNamePrefixTree;
    /// Keyed by `Friend::ID`, in the order of selection.
    List<FriendPtr> m_SelectedDictionary;
    bool m_HasNoFriends = false;
};
