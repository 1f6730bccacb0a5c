// The club pages' help: guided tutorials that point at a page's parts the first times it is seen, and the questions
// and answers of the information page.
#pragma once

#include "engine/Engine.h"
#include "progression/tutorial/TutorialManager.h"

#include <optional>

class Button;
class Label;
class UIClubMember;

/// A guide with a speech bubble over a dark layer; the objects it points at are lifted above the layer and stay
/// tappable, and a tap on a lifted button also finishes it. Whether it was finished is kept on the phone.
class UIClubTutorial : public Behaviour {
    Q_OBJECT

public:
    WIRED(int, m_TutorialType) = 0;
    WIRED(QQuickItem*, m_Vantry) = nullptr;
    WIRED(QQuickItem*, m_TextBubble) = nullptr;
    WIRED_OPTIONAL(Button*, m_BtnOK) = nullptr;
    /// Where lifted objects go while it shows: above the dark layer.
    WIRED(QQuickItem*, m_LiftLayer) = nullptr;
    WIRED(List<QQuickItem*>, m_TargetObjs);

    /// False when it was finished before; otherwise it shows half a second later.
    bool ActiveTutorial();
    bool IsFinished() const;
    void SetTargets(const List<QQuickItem*>& targets);
    Q_INVOKABLE virtual void FinisheTutorial();
    virtual void ShowBubble();

protected:
    void onCreate() override;
    void onEnable() override;
    void UpLayer(QQuickItem* target);
    void RevertLayer(QQuickItem* target);
    TutorialManager::ClubTutorial type() const { return TutorialManager::ClubTutorial(m_TutorialType); }

private:
    struct Lifted {
        Ref<QQuickItem> item;
        Ref<QQuickItem> parent;
        Ref<QQuickItem> placeholder;
        int index = 0;
    };

    List<Lifted> m_lifted;
    bool m_isBound = false;
};

/// The room's tour of the league points: it frames the player's own row, lifts it above the dark layer, and speaks
/// below it when the row is in the upper half of the screen.
class UIClubTutorialLeaguePoint : public UIClubTutorial {
    Q_OBJECT

public:
    /// How much lower the bubble goes when the row is in the upper half.
    static constexpr double k_BubbleDrop = 350;

    WIRED(QQuickItem*, m_Frame) = nullptr;
    /// Holds the guide and its speech bubble, which move together.
    WIRED(QQuickItem*, m_Bubble) = nullptr;

    /// The member row to point at when it shows.
    void FocusMember(UIClubMember* member);
    UIClubMember* focusedMember() const { return m_ClubMember.get(); }
    void FinisheTutorial() override;

protected:
    void onEnable() override;

private:
    Ref<UIClubMember> m_ClubMember;
    /// Where the template puts the bubble, on the screen; taken before it first moves, once the room is laid out.
    std::optional<QPointF> m_BubblePos;
    Ref<QQuickItem> m_FrameHome;
};

/// The season page's tour: after the guide has spoken, it lifts the page's parts one a second, each OK bringing the
/// next at once, and marks the last with its frame; OK after the last finishes it.
class UIClubTutorialSeasonPage : public UIClubTutorial {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Frame) = nullptr;

    /// The parts to lift, in turn.
    void HighLightObjs(const List<QQuickItem*>& objects);
    void ShowBubble() override;
    void FinisheTutorial() override;
    int currentStep() const { return m_CurrentStep; }

protected:
    void onEnable() override;

private:
    Task liftInTurn();
    void keepBubbleClearOf(QQuickItem* object);

    List<Ref<QQuickItem>> m_DelayShowObjs;
    int m_CurrentStep = 0;
    int m_NextStep = 0;
    Timer m_Growth;
    TaskHandle m_Lifting;
    Ref<QQuickItem> m_FrameHome;
};

/// One question of the information page, which opens to show its answer.
class UIClubQuestion : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Question) = nullptr;
    WIRED(Label*, m_Answer) = nullptr;
    WIRED(QQuickItem*, m_Arrow) = nullptr;
    WIRED(Button*, m_Button) = nullptr;

    void Show(const QString& question, const QString& answer);
    void Open();
    void Close();
    bool Expand = false;
    /// The answer's height when it last opened.
    float answerHeight() const { return m_TextHight; }

private:
    void onCreate() override;

    float m_Hight = 0;
    float m_TextHight = 0;
};

/// One of the information page's videos, which only shows its name.
class UIClubVideo : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_VideoName) = nullptr;
};

/// The questions and answers of the language table, one answer open at a time, and the videos.
class UIClubInfoPage : public Behaviour {
    Q_OBJECT

public:
    static constexpr int k_Videos = 4;

    WIRED(QQuickItem*, m_QuestionParent) = nullptr;
    WIRED(Template, m_QuestionTemplate);
    WIRED(QQuickItem*, m_VideoParent) = nullptr;
    WIRED(Template, m_VideoTemplate);

    void OnClickQuestion(UIClubQuestion* row);
    const List<Ref<UIClubQuestion>>& questions() const { return m_Questions; }
    const List<Ref<UIClubVideo>>& videos() const { return m_Videos; }

private:
    void onCreate() override;

    List<Ref<UIClubQuestion>> m_Questions;
    List<Ref<UIClubVideo>> m_Videos;
    List<QString> m_QuestionDataList;
    List<QString> m_AnswerDataList;
};
