// The tutorial's two popups.
#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class Label;
class TutorialStep;

/// Shows for a few seconds what a level-up paid, and finishes its tutorial step as it closes.
class TutorialLevelUpPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Label*, m_TextRewardCoins);

    void Init(std::shared_ptr<TutorialStep> step, double coins);
    void ClosePopup() override;

private:
    void onStart() override;

    std::shared_ptr<TutorialStep> m_Model;
};

/// The introductory slides, which are shown once on each phone.
class PopupTutorialPPT : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Button*, m_NextBtn);
    WIRED(Button*, m_SkipBtn);
    WIRED(List<QQuickItem*>, m_TutorialList);

    void ClosePopup() override;

private:
    void onStart() override;
    void showSlide();
    void OnClickNext();
    void OnClickSkip();

    int m_TutorialIndex = 0;
};
