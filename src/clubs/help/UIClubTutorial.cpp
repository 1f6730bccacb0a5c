#include "clubs/help/UIClubTutorial.h"

#include "clubs/members/UIClubMember.h"
#include "core/diagnostics/QA.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

REGISTER_QML_TYPE(UIClubTutorial)
REGISTER_QML_TYPE(UIClubTutorialLeaguePoint)
REGISTER_QML_TYPE(UIClubTutorialSeasonPage)
REGISTER_QML_TYPE(UIClubQuestion)
REGISTER_QML_TYPE(UIClubVideo)
REGISTER_QML_TYPE(UIClubInfoPage)

namespace {

constexpr double k_ShowDelay = 0.5;
constexpr float k_GuideGrows = 0.5f;
constexpr float k_Unfold = 0.3f;
/// Below an opened answer.
constexpr float k_AnswerGap = 10;
/// Between the season tour's bubble and the part it shows.
constexpr double k_BubbleGap = 24;

} // namespace

void UIClubTutorial::onCreate()
{
    if (m_BtnOK)
        m_BtnOK->onClick.add(this, &UIClubTutorial::FinisheTutorial);
}

bool UIClubTutorial::IsFinished() const
{
    return TutorialManager::GetInstance().IsLocalTutorialFinished(type());
}

bool UIClubTutorial::ActiveTutorial()
{
    if (IsFinished())
        return false;
    callLater(k_ShowDelay, [this] { setActive(true); });
    return true;
}

void UIClubTutorial::SetTargets(const List<QQuickItem*>& targets)
{
    m_TargetObjs.clear();
    for (QQuickItem* target : targets)
        m_TargetObjs.push_back(target);
}

void UIClubTutorial::onEnable()
{
    for (QQuickItem* target : m_TargetObjs)
        UpLayer(target);
    m_Vantry->setScale(0);
    Scene::setActive(m_TextBubble, false);
    Tween::scale(m_Vantry, 1, k_GuideGrows).onComplete(this, [this] { ShowBubble(); });
}

void UIClubTutorial::ShowBubble()
{
    Scene::setActive(m_TextBubble, true);
}

/// Moves the target into the layer above the dark one, where it was on screen, and leaves a stand-in of its size in
/// its list so that nothing there moves.
void UIClubTutorial::UpLayer(QQuickItem* target)
{
    if (!target || std::ranges::any_of(m_lifted, [&](const Lifted& each) { return each.item.get() == target; }))
        return;
    QQuickItem* parent = target->parentItem();
    auto* placeholder = new QQuickItem(parent);
    placeholder->setSize(target->size());
    placeholder->setPosition(target->position());
    const int index = Scene::siblingIndex(target);
    Scene::setParent(target, m_LiftLayer);
    // Where it stood, at its size: a row as wide as its list would otherwise take the width of the layer.
    target->setPosition(m_LiftLayer->mapFromItem(parent, placeholder->position()));
    target->setSize(placeholder->size());
    Scene::setSiblingIndex(placeholder, index);
    if (auto* button = qobject_cast<Button*>(target))
        button->onClick.add(this, &UIClubTutorial::FinisheTutorial);
    m_lifted.push_back({target, parent, placeholder, index});
}

void UIClubTutorial::RevertLayer(QQuickItem* target)
{
    for (int index = 0; index < m_lifted.count(); ++index) {
        Lifted lifted = m_lifted[index];
        if (lifted.item.get() != target)
            continue;
        m_lifted.removeAt(index);
        if (auto* button = qobject_cast<Button*>(target))
            button->onClick.remove(this);
        if (lifted.parent) {
            Scene::setParent(target, lifted.parent.get(), Scene::Keep::LocalPlace);
            Scene::setSiblingIndex(target, lifted.index);
            // Back where it stood: a row or column places only along its own axis, and a free item not at all.
            if (lifted.placeholder)
                target->setPosition(lifted.placeholder->position());
        }
        if (lifted.placeholder)
            lifted.placeholder->deleteLater();
        return;
    }
}

void UIClubTutorial::FinisheTutorial()
{
    for (QQuickItem* target : m_TargetObjs)
        RevertLayer(target);
    TutorialManager::GetInstance().FinishedLocalTutorial(type());
    setActive(false);
}

// The room's tour of the league points

void UIClubTutorialLeaguePoint::FocusMember(UIClubMember* member)
{
    m_ClubMember = member;
}

void UIClubTutorialLeaguePoint::onEnable()
{
    if (!m_BubblePos)
        m_BubblePos = m_Bubble->mapToScene(QPointF(0, 0));
    UIClubTutorial::onEnable();
    QQuickItem* row = m_ClubMember ? m_ClubMember->item() : nullptr;
    if (!row)
        return;
    // A list shorter than its members may hold the row out of sight; the guide points at it where it can be seen.
    if (auto* list = Scene::findInParents<ScrollView>(row)) {
        const QRectF seen = list->mapRectToScene(list->boundingRect());
        if (!seen.contains(row->mapRectToScene(row->boundingRect())))
            list->centreOn(row);
    }
    // The row's place, its top edge, as the height above the middle of the screen.
    QQuickItem* screen = Scene::root();
    const double y = screen->height() / 2 - screen->mapFromItem(row, QPointF(0, 0)).y();
    QA::Log("FocusMember pos y: " + QString::number(y));
    if (!m_FrameHome)
        m_FrameHome = m_Frame->parentItem();
    const QPointF at = m_Frame->parentItem()->mapFromItem(row, QPointF(0, 0));
    m_Frame->setY(at.y() - (m_Frame->height() - row->height()) / 2);
    Scene::setParent(m_Frame, row);
    m_Bubble->setPosition(m_Bubble->parentItem()->mapFromScene(*m_BubblePos) + QPointF(0, y > 0 ? k_BubbleDrop : 0));
    UpLayer(row);
}

void UIClubTutorialLeaguePoint::FinisheTutorial()
{
    if (m_FrameHome)
        Scene::setParent(m_Frame, m_FrameHome.get());
    if (m_ClubMember)
        RevertLayer(m_ClubMember->item());
    UIClubTutorial::FinisheTutorial();
}

// The season page's tour

void UIClubTutorialSeasonPage::HighLightObjs(const List<QQuickItem*>& objects)
{
    m_DelayShowObjs.clear();
    for (QQuickItem* object : objects)
        m_DelayShowObjs.push_back(object);
}

void UIClubTutorialSeasonPage::onEnable()
{
    if (!m_FrameHome)
        m_FrameHome = m_Frame->parentItem();
    Scene::setActive(m_Frame, false);
    UIClubTutorial::onEnable();
}

void UIClubTutorialSeasonPage::ShowBubble()
{
    UIClubTutorial::ShowBubble();
    m_CurrentStep = 0;
    m_NextStep = 0;
    m_Growth.cancel();
    m_Growth = callRepeating(1, 1, [this] { ++m_NextStep; });
    m_Lifting = startTask(liftInTurn());
}

Task UIClubTutorialSeasonPage::liftInTurn()
{
    for (int index = 0; index < m_DelayShowObjs.count(); ++index) {
        UpLayer(m_DelayShowObjs[index].get());
        keepBubbleClearOf(m_DelayShowObjs[index].get());
        m_NextStep = ++m_CurrentStep;
        if (index + 1 < m_DelayShowObjs.count())
            co_await Wait::until([this] { return m_CurrentStep < m_NextStep; });
    }
    if (m_DelayShowObjs.empty() || !m_DelayShowObjs.back())
        co_return;
    // The frame goes round the last part, at its height, and moves with it.
    QQuickItem* last = m_DelayShowObjs.back().get();
    Scene::setActive(m_Frame, true);
    const QPointF at = m_Frame->parentItem()->mapFromItem(last, QPointF(0, 0));
    m_Frame->setY(at.y() - (m_Frame->height() - last->height()) / 2);
    Scene::setParent(m_Frame, last);
}

/// The guide speaks beside what it shows, above it where there is room, else below it.
void UIClubTutorialSeasonPage::keepBubbleClearOf(QQuickItem* object)
{
    QQuickItem* holder = m_TextBubble->parentItem();
    if (!object || !holder)
        return;
    const QRectF shown = holder->mapRectFromItem(object, object->boundingRect());
    const QRectF bubble(m_TextBubble->position(), m_TextBubble->size());
    if (!bubble.intersects(shown))
        return;
    const double above = shown.top() - k_BubbleGap - bubble.height();
    m_TextBubble->setY(above >= 0 ? above : shown.bottom() + k_BubbleGap);
}

void UIClubTutorialSeasonPage::FinisheTutorial()
{
    if (m_CurrentStep < m_DelayShowObjs.count()) {
        m_NextStep = m_CurrentStep + 1;
        return;
    }
    for (const Ref<QQuickItem>& object : m_DelayShowObjs)
        RevertLayer(object.get());
    if (m_FrameHome) {
        Scene::setParent(m_Frame, m_FrameHome.get());
        Scene::setActive(m_Frame, false);
    }
    m_Growth.cancel();
    UIClubTutorial::FinisheTutorial();
}

// The information page

void UIClubQuestion::onCreate()
{
    m_Hight = float(item()->height());
    Scene::setActive(m_Answer, false);
}

void UIClubQuestion::Show(const QString& question, const QString& answer)
{
    m_Question->setPlainText(question);
    m_Answer->setPlainText(answer);
}

void UIClubQuestion::Open()
{
    Expand = true;
    Scene::setActive(m_Answer, true);
    m_TextHight = float(m_Answer->implicitHeight());
    QQuickItem* row = item();
    Tween::rotate(m_Arrow, -179, k_Unfold);
    Tween::value(this, row->height(), m_Hight + m_TextHight + k_AnswerGap, k_Unfold, [row](double height) {
        row->setHeight(height);
    }).ease(QEasingCurve::Linear);
}

void UIClubQuestion::Close()
{
    Expand = false;
    Scene::setActive(m_Answer, false);
    QQuickItem* row = item();
    Tween::rotate(m_Arrow, 0, k_Unfold);
    Tween::value(this, row->height(), m_Hight, k_Unfold, [row](double height) {
        row->setHeight(height);
    }).ease(QEasingCurve::Linear);
}

void UIClubInfoPage::onCreate()
{
    for (const QString& key : Localization::GetContainsKeys("club_info_question"))
        m_QuestionDataList.push_back(Localization::Localize(key));
    for (const QString& key : Localization::GetContainsKeys("club_info_answer"))
        m_AnswerDataList.push_back(Localization::Localize(key));
    // A question without its answer, or an answer without its question, is left out.
    for (int index = 0; index < m_QuestionDataList.count() && index < m_AnswerDataList.count(); ++index) {
        auto* row = m_QuestionTemplate.instantiate<UIClubQuestion>(m_QuestionParent);
        row->Show(m_QuestionDataList[index], m_AnswerDataList[index]);
        row->m_Button->onClick.add(this, [this, row = Ref<UIClubQuestion>(row)] { OnClickQuestion(row.get()); });
        m_Questions.push_back(row);
    }
    // What a video entry would play is not known here, so they are shown by name and do nothing.
    for (int index = 0; index < k_Videos; ++index) {
        auto* video = m_VideoTemplate.instantiate<UIClubVideo>(m_VideoParent);
        video->m_VideoName->setPlainText(Localization::Localize("club_info_video") + " " + QString::number(index + 1));
        m_Videos.push_back(video);
    }
}

void UIClubInfoPage::OnClickQuestion(UIClubQuestion* row)
{
    if (row->Expand)
        return row->Close();
    for (const Ref<UIClubQuestion>& each : m_Questions) {
        if (each->Expand)
            each->Close();
    }
    row->Open();
}

#include "moc_UIClubTutorial.cpp"
