#pragma once

#include "engine/Engine.h"

#include <QColor>

class Animator;
class Image;
class Label;

/// One cell of a card on screen: its number, its mark and its hints. Its object is a `Button`.
/// Positions are scene positions.
class CardTile : public Behaviour {
    Q_OBJECT

public:
    static constexpr auto RIGHT_CLICK = "mpb_right_number_clicked";
    static constexpr auto WRONG_CLIK = "mpb_wrong_number_clicked";

    /// The mark, which code moves. Its own picture is the daub.
    WIRED(Image*, m_Mask);
    WIRED(Label*, m_Number);
    /// Has the flags "FistTips" and "CommonTips".
    WIRED(Animator*, m_Animator);
    /// The backing, which is clear unless a hint or a free mark tints it.
    WIRED(Image*, m_Image);

    /// The number has been drawn.
    bool IsSpined = false;
    bool IsSelected = false;

    /// The number 0 leaves the cell blank.
    virtual void Init(int number, const QString& uuid, int index);
    virtual void Reset();
    /// Marks a drawn number and raises `UIClickGrid`; any other only blinks.
    virtual void OnClick();

    void SetSpined() { IsSpined = true; }
    void ClearEffect();
    void BlinkAnimation();

    /// Marks the cell for the player, unless it was drawn. The mark flies in from `start`, if that is not zero.
    void SetFree(const Sprite& sprite, Vec2 start);
    /// These put a picture on an unmarked cell without marking it.
    void SetMark(const Sprite& sprite, Vec2 start, float delay);
    void DropMark(const Sprite& sprite, Vec2 start, float delay);
    /// The text template holds a `Label`.
    void ShowCoinsEffect(const Template& text, int value, const Template& coins);

    /// Points out a number that was drawn and missed.
    void PassedTip();
    /// Points out the one number that a pattern lacks.
    void DeltaBingoTip(const Template& hint);
    void HandTip(QQuickItem* hand, bool isRightColumn);

protected:
    static constexpr auto k_FirstHint = "FistTips";
    static constexpr auto k_CommonHint = "CommonTips";
    /// Lights the cell's ring over the passed number's colour.
    static constexpr auto k_PassedHint = "PassedTips";

    void onCreate() override;
    /// None shows the mark's own picture.
    void showMark(const Sprite& sprite);
    void clearHints();

    QString m_UUID;
    int m_Index = 0;
    Tween m_Blink;

private:
    Tween flyMarkHome(Vec2 start, float duration);
    void setMarkPicture(const Sprite& sprite);

    std::optional<Sprite> m_OwnMark;
    bool m_IsDeltaState = false;
    Tween m_Sequence;
    QColor m_ColorBeforeTip;
    Ref<QQuickItem> m_BingoTip;
    Ref<QQuickItem> m_HandTip;
    Tween m_HandSeq;
    Tween m_MarkFlight;
};
