#include "progression/puzzles/CollectionBtnUI.h"

#include "backend/SocialImpl.h"
#include "core/root/SocialEngine.h"
#include "engine/time/Time.h"
#include "progression/puzzles/AlbumVO.h"

REGISTER_QML_TYPE(CollectionBtnUI)

void CollectionBtnUI::onStart()
{
    // Looked at once: an album whose window opens later shows its icon when the lobby is built again.
    const auto running =
        SocialEngine::hasBackend()
            ? SocialEngine::backend().Albums.firstWhere([](const auto& album) { return album->IsTimeLimitAndValid(); })
            : nullptr;
    if (!running) {
        HideLimitTimeIcon();
        return;
    }
    m_LimitTimeIcon->setVisible(true);
    const double seconds = double(Time::utcNow().msecsTo(running->EndTime)) / 1000;
    m_HideTimer = Timer::after(this, seconds, [this] { HideLimitTimeIcon(); });
}

void CollectionBtnUI::HideLimitTimeIcon()
{
    m_LimitTimeIcon->setVisible(false);
}

#include "moc_CollectionBtnUI.cpp"
