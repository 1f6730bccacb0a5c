#pragma once

#include "engine/base/Callbacks.h"
#include "engine/scene/Sprite.h"

#include <QString>

/// One friend of the player's social network, as the invite and gift screens hold it. Its name, id and picture
/// address are fixed when it is made; the picture arrives later, and the screens pick it for the next invite or gift.
class Friend {
public:
    /// Each tells with the friend itself.
    using Notification = Callbacks<Friend&>;

    Friend(QString fullName, QString id, QString pictureUrl);
    Friend(const Friend&) = delete;
    Friend& operator=(const Friend&) = delete;

    /// The name as the network gives it.
    const QString& FullName() const { return m_FullName; }
    /// The id on the network; it keys the selection.
    const QString& ID() const { return m_ID; }
    const QString& PictureURL() const { return m_PictureURL; }

    /// None until a download sets it.
    const Sprite& Picture() const { return m_Picture; }
    /// Tells `PictureRetrieved` every time.
    void setPicture(const Sprite& picture);

    bool Selected() const { return m_Selected; }
    /// Tells `onSelected` or `onDeselected` every time, also when the value stays.
    void setSelected(bool isSelected);

    Notification PictureRetrieved;
    Notification onSelected;
    Notification onDeselected;

private:
    QString m_FullName;
    QString m_ID;
    QString m_PictureURL;
    Sprite m_Picture;
    bool m_Selected = false;
};
