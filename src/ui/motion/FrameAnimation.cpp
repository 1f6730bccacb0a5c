/*
 * Steps through the sprite pages on a repeating timer.
 */
#include "ui/motion/FrameAnimation.h"

#include "engine/widgets/Image.h"
#include "ui/motion/SpritePages.h"

REGISTER_QML_TYPE(FrameAnimation)

void FrameAnimation::PlayAnim()
{
    // Without this, a second call could leave two timers advancing the frames.
    StopAnim();
    Anim();
    timer = callRepeating(m_Spend, m_Spend, [this] { Anim(); });
}

void FrameAnimation::Anim()
{
    if (!m_Sprite || m_Sprite->m_Pages.empty())
        return;
    const List<Sprite>& frames = m_Sprite->m_Pages;
    // The remainder guards against an index from a longer set of pages.
    m_Image->setSprite(frames[index % frames.count()]);
    index = (index + 1) % frames.count();
}

#include "moc_FrameAnimation.cpp"
