#pragma once

#include "ui/popups/BasicPopup.h"

#include <memory>

class Animator;
class BonusVO;
class Button;
class EraseMask;
class RewardItem;
class SocialBonusLinkCollectedEvent;

/// A bonus link's first reward under a layer to scratch off; once most of it is gone, Collect claims the bonus.
class ScratchCard : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Button*, m_CollectBtn);
    /// One child for each kind of reward, in the order of their numbers, each with one label.
    WIRED(QQuickItem*, m_ItemsParent);
    WIRED(Animator*, m_Animator);

    /// Called by the opener at once, before the popup starts. A bonus with nothing in it closes the card.
    void ShowLinkBonus(const std::shared_ptr<BonusVO>& bonus);

private:
    void onStart() override;
    void onScratchEnd();
    void collectBonus();
    void onBonusCollected(const SocialBonusLinkCollectedEvent& event);

    std::shared_ptr<BonusVO> m_BonusVO;
    std::shared_ptr<RewardItem> m_RewardItem;
    Ref<EraseMask> m_Mask;
    bool m_isCollecting = false;
};
