#pragma once

#include "engine/scene/Behaviour.h"

class Button;
class OnSendSuggestion;

namespace Suggestion {

/// Opens the feedback form. It is not drawn for a player whom the backend does not ask, nor in the hour after a
/// suggestion was taken.
class SuggestionButton : public Behaviour {
    Q_OBJECT

public:
    WIRED(Button*, m_Button);

    void OpenSuggestionPopup();
    void OnCallSendRes(const OnSendSuggestion& result);

private:
    void onStart() override;
    void onDestroy() override;
};

} // namespace Suggestion
