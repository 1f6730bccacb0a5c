/*
 * Keeps one pooled picture object for each user number, with m_UserImages as the record of which
 * object belongs to whom. Loading takes an object from the pool, places it in the content row and
 * fades it in, then queues the download of the real picture. Leaving can happen in two steps: the
 * object is hidden first, and later a sweep returns the hidden ones to the pool.
 */
#include "rooms/players/UserList.h"

#include "core/diagnostics/QA.h"
#include "core/scene/ObjectPool.h"
#include "engine/widgets/Image.h"
#include "ui/pictures/SocialUserPictureQueue.h"
#include "ui/pictures/UIUserImage.h"

REGISTER_QML_TYPE(UserList)

namespace {

void fadeIn(const UIUserImage& picture)
{
    picture.m_UserIcon->setOpacity(0);
    Tween::fade(picture.m_UserIcon, 1, 1);
}

} // namespace

void UserList::findHelpers()
{
    m_Pool = find<ObjectPool>();
    m_Queue = find<SocialUserPictureQueue>();
}

void UserList::Init(const List<UserInfoVo>& users)
{
    findHelpers();
    LoadUsers(users);
}

void UserList::LoadUsers(const List<UserInfoVo>& users)
{
    for (const UserInfoVo& user : users)
        addItem(user.m_Id);
    // Places follow the list's order, while the downloads are queued from the last user to the
    // first.
    for (auto user = users.rbegin(); user != users.rend(); ++user)
        fetchPicture(*user, user->m_Pic);
}

void UserList::LoadUser(const UserInfoVo& user)
{
    // Zero is the number of a UserInfoVo that was never given one.
    if (user.m_Id == 0)
        return QA::LogException(Error("the user's id is missing"), this);
    // A single user may arrive before Init has looked up the pool and the queue.
    if (!m_Pool)
        findHelpers();
    addItem(user.m_Id);
    fetchPicture(user, {});
}

void UserList::addItem(int id)
{
    // Returns the picture a repeated number already has; overwriting the map entry would lose
    // track of that object.
    RemoveUser(id);
    QQuickItem* object = m_Pool ? m_Pool->GetObjectForType("UserImage") : nullptr;
    UIUserImage* picture = object ? Scene::find<UIUserImage>(object) : nullptr;
    if (picture) {
        Scene::setParent(object, m_Content, Scene::Keep::LocalPlace);
        picture->transform().setScale(1);
        // A row sets only the other coordinate.
        object->setY(0);
        m_UserImages[id] = picture;
        fadeIn(*picture);
    }
}

void UserList::fetchPicture(const UserInfoVo& user, const QString& pictureName)
{
    // A user for whom the pool gave no object is skipped.
    if (UIUserImage* picture = itemOf(user.m_Id)) {
        picture->ResetUserImage();
        m_Queue->Queue(user.m_PlatformId, user.m_Platform, picture->receiver(), pictureName);
    }
}

UIUserImage* UserList::itemOf(int id) const
{
    const auto found = m_UserImages.find(id);
    return found == m_UserImages.end() ? nullptr : found->second.get();
}

void UserList::RemoveUser(int id)
{
    // The object goes back before the entry is erased, since the entry is the way to find it. An
    // unknown number changes nothing.
    if (UIUserImage* picture = itemOf(id))
        m_Pool->PoolObject(picture->item());
    m_UserImages.erase(id);
}

void UserList::InActiveUser(int id)
{
    if (UIUserImage* picture = itemOf(id))
        picture->setActive(false);
}

void UserList::ActiveUser(int id)
{
    if (UIUserImage* picture = itemOf(id)) {
        picture->setActive(true);
        fadeIn(*picture);
    }
}

void UserList::ClearExitUser()
{
    // Loops over a copy, because RemoveUser erases from m_UserImages and would invalidate the
    // iterator in use.
    for (const auto& [id, picture] : std::map(m_UserImages)) {
        if (!picture->isActiveSelf())
            RemoveUser(id);
    }
}

#include "moc_UserList.cpp"
