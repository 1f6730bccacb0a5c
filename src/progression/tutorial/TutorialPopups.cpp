/*
 * Runs the level-up message and the introductory slides, each of which records its outcome as it
 * closes. The message hands its step to the tutorial manager, and the slides set the preference
 * that keeps them from being queued again.
 */
#include "progression/tutorial/TutorialPopups.h"

#include "core/diagnostics/QA.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/dialogs/ComPopupUtils.h"

REGISTER_QML_TYPE(TutorialLevelUpPopup)
REGISTER_QML_TYPE(PopupTutorialPPT)

void TutorialLevelUpPopup::Init(std::shared_ptr<TutorialStep> step, double coins)
{
    m_Model = std::move(step);
    m_TextRewardCoins->setText(Utils::FormatBalance(coins));
}

void TutorialLevelUpPopup::onStart()
{
    callLater(4, [this] { ClosePopup(); });
}

void TutorialLevelUpPopup::ClosePopup()
{
    // Closing early must also drop the timer from onStart, which would otherwise close the popup a
    // second time.
    cancelCalls();
    // The step is taken out of the member before it is finished, so a repeated close cannot finish
    // it twice.
    if (const auto step = std::exchange(m_Model, nullptr))
        TutorialManager::GetInstance().FinishOneStep(*step);
    _close();
}

void PopupTutorialPPT::onStart()
{
    m_NextBtn->onClick.add(this, &PopupTutorialPPT::OnClickNext);
    m_SkipBtn->onClick.add(this, &PopupTutorialPPT::OnClickSkip);
    showSlide();
    QA::LogFormat("#TutorialPPT# m_TutorialList.Count {0}", {m_TutorialList.count()});
}

void PopupTutorialPPT::showSlide()
{
    for (int i = 0; i < m_TutorialList.count(); ++i)
        Scene::setActive(m_TutorialList[i], i == m_TutorialIndex);
}

void PopupTutorialPPT::OnClickNext()
{
    QA::LogFormat("#TutorialPPT# m_TutorialIndex {0}", {m_TutorialIndex});
    // With three slides the index runs from 0 to 2; a tap at 2 finds no slide 3 and closes the
    // popup.
    if (m_TutorialList.hasIndex(m_TutorialIndex + 1)) {
        ++m_TutorialIndex;
        return showSlide();
    }
    m_NextBtn->setInteractable(false);
    ClosePopup();
}

void PopupTutorialPPT::OnClickSkip()
{
    ComPopupUtils::AddTextDialoguePopup("tutorial_ppt_skip_system", "tutorial_ppt_skip_msg", "tutorial_ppt_skip_ok",
                                        guarded(this, [this] { ClosePopup(); }), "tutorial_ppt_skip_no", false, true);
}

void PopupTutorialPPT::ClosePopup()
{
    // Reading to the end and a confirmed skip both come through here, so both count as seen.
    Storage::SetVar(TutorialManager::k_LocalTutorials, true);
    BasicPopup::ClosePopup();
}

#include "moc_TutorialPopups.cpp"
