/*
 * Switches the header to its lobby state and publishes its reference height when the lobby starts,
 * while a second behaviour puts a downloaded background on its image.
 */
#include "lobby/LobbyView.h"

#include "core/localization/Localization.h"
#include "engine/app/Config.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/header/UIManager.h"

#include <QDir>

REGISTER_QML_TYPE(LobbyView)
REGISTER_QML_TYPE(LobbyBackgroundSetter)

void LobbyView::onStart()
{
    UIManager::GetInstance()->LoadState(eUIState::Lobby);
    m_referenceHeight = UIManager::GetInstance()->referenceResolution().y();
    // Assigning the member notifies nobody, so bindings depend on this signal.
    emit referenceHeightChanged();
    if (const QString news = "lobby_news"; Localization::instance().HasKey(news))
        m_News->setKey(news);
}

void LobbyBackgroundSetter::loadLobbyBackground()
{
    constexpr int k_PlaceholderHeight = 8;
    for (const QFileInfo& file :
         QDir(Config::current().dataDir).entryInfoList({"Download_background_*"}, QDir::Files)) {
        const Sprite picture = Sprite::fromFile(file.filePath());
        // A file that does not decode, or is at most 8 pixels high, ends the search; a picture set
        // before it stays.
        if (!picture || picture.size().height() <= k_PlaceholderHeight)
            return;
        require<Image>()->setSprite(picture);
    }
}

#include "moc_LobbyView.cpp"
