/*
 * Runs the bar's fill and its percentage text side by side in one sequence.
 */
#include "ui/effects/UIFloatLoading.h"

#include "core/util/Utils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(UIFloatLoading)

void UIFloatLoading::MoveFloat(float percent, float duriation)
{
    const auto showProcess = [this](double process) {
        m_Process = static_cast<float>(process);
        m_TextProcess->setText(Utils::ConverToPercentage(m_Process));
    };
    // Two running sequences would pull the bar to different values. `m_Process` follows the text,
    // so a glide stopped at 0.4 goes on counting from 0.4.
    m_Sequence.kill();
    m_Sequence = Tween::sequence(this)
                     .append(Tween::fill(m_FillIcon, percent, duriation))
                     .join(Tween::value(this, m_Process, percent, duriation, showProcess));
}

#include "moc_UIFloatLoading.cpp"
