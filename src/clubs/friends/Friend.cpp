/*
 * Stores a friend's picture and selection, each before its listeners are told, so that they read
 * the new state from the friend.
 */
#include "clubs/friends/Friend.h"

Friend::Friend(QString fullName, QString id, QString pictureUrl)
    : m_FullName(std::move(fullName)), m_ID(std::move(id)), m_PictureURL(std::move(pictureUrl))
{
}

void Friend::setPicture(const Sprite& picture)
{
    m_Picture = picture;
    PictureRetrieved(*this);
}

void Friend::setSelected(bool isSelected)
{
    m_Selected = isSelected;
    (isSelected ? onSelected : onDeselected)(*this);
}
