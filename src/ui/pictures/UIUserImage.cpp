/*
 * Swaps a player's picture in and puts the default one back on reset. The default is saved from
 * the icon before its first change, and a count of resets tells late pictures from current ones.
 */
#include "ui/pictures/UIUserImage.h"

#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(UIUserImage)

QString UIUserImage::nameOf(PlatformType platform)
{
    // The enum value is the index, so the order must match `PlatformType`.
    static const List<QString> names{"Google", "Facebook", "Bot", "Default"};
    return names[static_cast<int>(platform)];
}

void UIUserImage::setPicture(const Sprite& picture)
{
    if (!picture)
        return;
    takeDefault();
    m_UserIcon->setSprite(picture);
    m_HasPicture = true;
}

std::function<void(const Sprite&)> UIUserImage::receiver()
{
    // The count is copied when the receiver is made: one made at 2 does nothing once a reset has
    // raised it to 3.
    return guarded(this, [this, resets = m_resets](const Sprite& picture) {
        if (resets == m_resets)
            setPicture(picture);
    });
}

void UIUserImage::ResetUserImage()
{
    ++m_resets;
    m_HasPicture = false;
    takeDefault();
    m_UserIcon->setSprite(*m_DefaultSprite);
}

void UIUserImage::takeDefault()
{
    if (!m_DefaultSprite)
        m_DefaultSprite = m_UserIcon->sprite();
}

#include "moc_UIUserImage.cpp"
