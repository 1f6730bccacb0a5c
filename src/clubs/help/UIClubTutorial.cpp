#include "clubs/help/UIClubTutorial.h"

#include "core/localization/Localization.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(UIClubTutorial)
REGISTER_QML_TYPE(UIClubQuestion)
REGISTER_QML_TYPE(UIClubInfoPage)

namespace {

constexpr double k_ShowDelay = 0.5;
constexpr float k_GuideGrows = 0.5f;
constexpr float k_Unfold = 0.3f;
constexpr int k_Videos = 4;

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
    const float answer = float(m_Answer->implicitHeight());
    QQuickItem* row = item();
    Tween::rotate(m_Arrow, -179, k_Unfold);
    Tween::value(this, row->height(), m_Hight + answer + 10, k_Unfold, [row](double height) {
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
    const List<QString> questions = Localization::GetContainsKeys("club_info_question");
    const List<QString> answers = Localization::GetContainsKeys("club_info_answer");
    for (int index = 0; index < questions.count() && index < answers.count(); ++index) {
        auto* row = m_QuestionTemplate.instantiate<UIClubQuestion>(m_QuestionParent);
        row->Show(Localization::Localize(questions[index]), Localization::Localize(answers[index]));
        row->m_Button->onClick.add(this, [this, row = Ref<UIClubQuestion>(row)] { OnClickQuestion(row.get()); });
        m_Questions.push_back(row);
    }
    // What a video entry would play is not known here, so they are shown and do nothing.
    for (int index = 0; index < k_Videos; ++index) {
        QQuickItem* video = m_VideoTemplate.instantiate(m_VideoParent);
        if (auto* name = Scene::findInChildren<Label>(video))
            name->setPlainText(Localization::Localize("club_info_video") + " " + QString::number(index + 1));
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
