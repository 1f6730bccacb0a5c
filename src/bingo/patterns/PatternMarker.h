#pragma once

#include "bingo/patterns/PatternMasks.h"
#include "engine/Engine.h"

class Image;
class Label;
class VOSource;

/// The classic room's mini card. It lights the winning patterns one after another, beside the prize and the number of
/// bingos that are left. The images below its object are the cells, from the bottom right backwards.
class PatternMarker : public Behaviour {
    Q_OBJECT

public:
    WIRED(float, m_AnimationTime) = 0.2f;
    WIRED(float, m_SwitchInterval) = 1;
    WIRED(Label*, m_LevelLab);
    /// Code moves these two: "1500 x 3" takes the place of "1,500".
    WIRED(Label*, m_PrizeText);
    WIRED(Label*, m_PrizeResult);
    WIRED(Label*, m_BingoCountText);

    void Init(const List<PatternVO>& patterns, int bingoPrize);
    /// Takes effect at the next switch.
    void RefreshPattern(const List<PatternVO>& patterns) { m_Patterns = masksOf(patterns); }
    void ShowTHPattern(Pattern::Mask pattern) { m_Patterns = List<Pattern::Mask>{pattern}; }
    void RefreshPrize(int prize, int amount);
    void SetMultiplier(double value, int level);
    double Multiplier() const { return m_Multiplier; }
    /// Brings the plain prize back for a few seconds.
    void ReverseSwap();

private:
    void onCreate() override;
    void onFrame() override;
    void light(Pattern::Mask mask, float duration);
    void switchPattern();
    /// `incoming` takes the place of `outgoing`, which leaves on the far side and ends up where `incoming` was.
    void roll(Label* incoming, Label* outgoing);
    void showBingoCount(int count);

    List<Ref<Image>> m_Markers;
    Ref<VOSource> m_VOSource;
    std::optional<List<Pattern::Mask>> m_Patterns;
    int m_Index = 0;
    float m_Timer = 0;
    int m_CardAmount = 1;
    double m_Multiplier = 1;
    Tween m_Swap;
};
