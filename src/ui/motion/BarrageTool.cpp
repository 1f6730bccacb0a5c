/*
 * Keeps a loop going: `Check` picks the next message and starts `PlayAnimate`, which sets a timer
 * for the next `Check`. Texts that have crossed go into a queue and are used again. The loop stops
 * when there are no messages or the object is inactive, and `Add` or enabling restarts it.
 */
#include "ui/motion/BarrageTool.h"

#include "engine/time/Tween.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(BarrageItem)
REGISTER_QML_TYPE(BarrageTool)

void BarrageItem::SetText(const QString& text)
{
    if (m_TextMesh)
        m_TextMesh->setText(text);
    if (m_Text)
        m_Text->setPlainText(text);
}

void BarrageTool::Add(const BarrageData& data)
{
    _barrageDataPool.push_back(data);
    // A second round beside a running one would lay the texts over each other.
    if (!m_launch.isRunning() && !m_next.isPending())
        Check();
}

void BarrageTool::Check()
{
    if (_barrageDataPool.empty() || !isActive())
        return;
    // Also covers an index left over from a longer list, as `Clear` does not reset it.
    if (currentIndex >= _barrageDataPool.count())
        currentIndex = 0;
    const Ref<BarrageItem> text = m_barrageItemQueue.empty() ? m_ObjectTemplate.instantiate<BarrageItem>(item())
                                                             : m_barrageItemQueue.takeAt(0).get();
    m_launch = startTask(PlayAnimate(text, _barrageDataPool[currentIndex++]));
}

Task BarrageTool::PlayAnimate(Ref<BarrageItem> text, BarrageData data)
{
    constexpr float gap = 2;
    const auto stripWidth = static_cast<float>(item()->width());
    text->Init(data);
    text->item()->setX(stripWidth);
    Scene::layOut(text->item());
    // The width is read after layout has had the rest of the frame to settle.
    co_await Wait::endOfFrame();

    const auto measured = static_cast<float>(text->item()->width());
    const float width = measured > 0 ? measured : byteWidth * static_cast<float>(data.Msg.size());
    // Keeps the speed equal for all lengths: on a strip of 800 with a duration of 10, a text of
    // 200 enters in 2.5 seconds and travels 1000 units in 12.5. The next one starts after 4.5
    // seconds.
    const float enteringTime = width * duration / std::max(stripWidth, 1.0f);
    const Vec2 end = text->transform().localPosition() - Vec2(width + stripWidth, 0);
    Tween::moveLocal(text->item(), end, enteringTime + duration).ease(Ease::Linear).onComplete(this, [this, text] {
        m_barrageItemQueue.push_back(text);
    });
    m_next = callLater(enteringTime + gap, [this] { Check(); });
}

void BarrageTool::Clear()
{
    _barrageDataPool.clear();
    stopAllTasks();
}

#include "moc_BarrageTool.cpp"
