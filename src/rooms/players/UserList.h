#pragma once

#include "engine/Engine.h"
#include "rooms/players/UserInfoVo.h"

class ObjectPool;
class SocialUserPictureQueue;
class UIUserImage;

/// The strip of the players' pictures in the classic room. Its object also has an `ObjectPool` of "UserImage" and a
/// `SocialUserPictureQueue`. Users are known by their number in the room.
class UserList : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Content);

    void Init(const List<UserInfoVo>& users);
    void LoadUsers(const List<UserInfoVo>& users);
    void LoadUser(const UserInfoVo& user);
    void RemoveUser(int id);

    /// A user who has left is only hidden, since the winners' list may still want the picture.
    void InActiveUser(int id);
    void ActiveUser(int id);
    /// Removes the hidden ones.
    void ClearExitUser();

    const std::map<int, Ref<UIUserImage>>& UserImages() const { return m_UserImages; }

private:
    void findHelpers();
    void addItem(int id);
    UIUserImage* itemOf(int id) const;
    void fetchPicture(const UserInfoVo& user, const QString& pictureName);

    Ref<ObjectPool> m_Pool;
    Ref<SocialUserPictureQueue> m_Queue;
    std::map<int, Ref<UIUserImage>> m_UserImages;
};
