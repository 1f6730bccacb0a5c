// What puts a number, in the look of its range, on a ball's labels and picture.
#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"

class BallColorRange;
class Image;
class Label;

class IDrawNumber {
public:
    virtual ~IDrawNumber() = default;
    /// `backing` may be null.
    virtual void DrawNumber(int number, Image* backing, const List<Ref<Label>>& labels) = 0;
};

/// Applies every look that holds the number, so that the last one wins.
class RangeNumberDrawer : public IDrawNumber {
public:
    explicit RangeNumberDrawer(List<Ref<BallColorRange>> looks) : m_SpriteNumbers(std::move(looks)) {}
    void DrawNumber(int number, Image* backing, const List<Ref<Label>>& labels) final;

private:
    virtual void style(Label& label, const BallColorRange& look, int number) const = 0;

    List<Ref<BallColorRange>> m_SpriteNumbers;
};

/// For plain labels: the number alone, with a coloured outline.
class TextNumberDrawer : public RangeNumberDrawer {
public:
    using RangeNumberDrawer::RangeNumberDrawer;

private:
    void style(Label& label, const BallColorRange& look, int number) const override;
};

/// For rich labels: the letter above the number.
class TextMeshNumberDrawer : public RangeNumberDrawer {
public:
    using RangeNumberDrawer::RangeNumberDrawer;

private:
    void style(Label& label, const BallColorRange& look, int number) const override;
};

class IAbstractSetNumberBridge {
public:
    virtual ~IAbstractSetNumberBridge() = default;
    virtual void DrawNumber(int number, Image* backing, const List<Ref<Label>>& labels) const = 0;
};

/// Calls a drawer, and logs its failure instead of passing it on.
class AbstractSetNumberBridge : public IAbstractSetNumberBridge {
public:
    explicit AbstractSetNumberBridge(std::unique_ptr<IDrawNumber> drawer) : m_DrawNumberBridge(std::move(drawer)) {}
    void DrawNumber(int number, Image* backing, const List<Ref<Label>>& labels) const override;

private:
    std::unique_ptr<IDrawNumber> m_DrawNumberBridge;
};
