// Small components of the Blackout room's screens.
#pragma once

#include "engine/Engine.h"

class BallColorRange;
class Label;
class SocialUserPictureQueue;
class UIUserImage;

/// Turns the pages of the rules, which are the children of its `Button`. After the last it hides the button.
class TutorialNextButton : public Behaviour {
    Q_OBJECT

public:
    void ShowNextOne();

signals:
    void finished();

private:
    void onCreate() override;

    /// The next page.
    int m_Index = 1;
};

/// One number of a board of all the balls.
class BallMarkUI : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_Mark);
    WIRED(Label*, m_NumberText);
    WIRED(List<BallColorRange*>, m_TextColors);

    int Number = 0;

    void Init(int number);
    void Mark();
    void Clean();
};

/// One player who waits to be matched.
class WaitUser : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_UserName);
    WIRED(UIUserImage*, m_UserImage);

    /// Takes "userID", "name", "platform", "platformId" and "pic".
    void SetWaitUserInfo(const Dict& user, SocialUserPictureQueue& pictures);
    /// An empty seat keeps the template's look.
    void SetWait() {}

private:
    QString m_UserID;
};
