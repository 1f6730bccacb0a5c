/*
 * Writes a ball's number on its labels and gives labels and backing the look of the range that
 * holds it. The shared loop picks the looks and sets colours and picture, while each subclass adds
 * its own label style. The bridge runs a drawer and keeps its exceptions from the caller.
 */
#include "bingo/balls/NumberDrawers.h"

#include "bingo/balls/BallColorRange.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

void RangeNumberDrawer::DrawNumber(int number, Image* backing, const List<Ref<Label>>& labels)
{
    // Done before the looks are searched, so a number that no range holds still shows.
    for (const Ref<Label>& label : labels)
        label->setText(QString::number(number));

    for (const Ref<BallColorRange>& look : m_SpriteNumbers) {
        if (!look->holds(number))
            continue;
        for (const Ref<Label>& label : labels) {
            label->setColor(look->textColor);
            style(*label, *look, number);
        }
        if (backing && look->newSprite)
            backing->setSprite(look->newSprite);
        else if (backing)
            backing->setColor(look->spriteColor);
    }
}

void TextNumberDrawer::style(Label& label, const BallColorRange& look, int) const
{
    if (label.hasOutline())
        label.setOutlineColor(look.outlineColor);
}

void TextMeshNumberDrawer::style(Label& label, const BallColorRange& look, int number) const
{
    const QString digits = QString::number(number);
    // With the letter B and the number 7, a B at 60% size stands above a full-size 7. This
    // replaces the plain digits already set.
    label.setText(look.letter.isEmpty() ? digits : "<size=60%>" + look.letter + "\n<size=100%>" + digits);
    if (!look.material.isEmpty())
        label.setFamily(look.material);
}

void AbstractSetNumberBridge::DrawNumber(int number, Image* backing, const List<Ref<Label>>& labels) const
{
    try {
        m_DrawNumberBridge->DrawNumber(number, backing, labels);
    } catch (const std::exception& failure) {
        Log::error(failure.what());
    }
}
