#include "lobby/header/UIManager.h"

#include "core/assets/AssetManager.h"

REGISTER_QML_TYPE(UserBarVO)
REGISTER_QML_TYPE(CanvasScaler)
REGISTER_QML_TYPE(UIManager)

namespace {

/// In the order of `eUIState`.
const List<QString> k_BarBundles{"LobbyUserBar", "GameUserBar", "SlotsGameUserBar", "MultiplayerUserBar",
                                 "VazUdaGameUserBar"};

} // namespace

void UIManager::onCreate()
{
    m_Instance = this;
    m_Scaler = require<CanvasScaler>();
}

Template UIManager::StateBar(eUIState state) const
{
    for (const Template& bar : m_UserBars | std::views::reverse) {
        if (stateOf(bar) == state)
            return bar;
    }
    return {};
}

std::optional<eUIState> UIManager::stateOf(const Template& bar) const
{
    if (!bar)
        return std::nullopt;
    for (const auto& [known, state] : m_States) {
        if (known == bar)
            return state;
    }
    if (const int place = m_UserBars.indexOf(bar); place >= 0 && m_UserBarStates.hasIndex(place)) {
        m_States.push_back({bar, m_UserBarStates[place]});
        return m_UserBarStates[place];
    }
    const UserBarVO* mark = bar.prototype<UserBarVO>();
    if (!mark)
        return std::nullopt;
    m_States.push_back({bar, mark->m_State});
    return mark->m_State;
}

void UIManager::LoadState(eUIState state)
{
    if (m_CurrentBar) {
        // It would live until the end of the frame, and be found by the tags that the new bar carries too.
        Scene::setActive(m_CurrentBar, false);
        Scene::destroy(m_CurrentBar);
    }
    CurrentMode = state;
    // The copy whose mark was read is the first bar of its kind, rather than a second copy made beside it.
    if (const Template bar = StateBar(state)) {
        m_CurrentBar = bar.takePrototype(item());
        const auto* mark = Scene::find<UserBarVO>(m_CurrentBar);
        if (!mark || mark->m_State != state)
            Log::error("The user bar " + bar.name() + " is not marked as the scene says");
    } else {
        Log::error("UI State not found");
    }
    m_Scaler->referenceResolution = state == eUIState::Lobby ? longResolution : normalResolution;
}

void UIManager::InitUserBar()
{
    while (k_BarBundles.hasIndex(index) && StateBar(static_cast<eUIState>(index)))
        ++index;
    if (!k_BarBundles.hasIndex(index))
        return;
    const QString& name = k_BarBundles[index];
    startTask(AssetManager::instance->GetAssetBundleByName(name, name, [this](const Template& bar) {
        if (bar)
            m_UserBars.push_back(bar);
    }));
}

#include "moc_UIManager.cpp"
