/*
 * Runs the VIP contact page and its message history. LoadBackground decides whether the page can
 * be shown at all: it needs a club and a readable card on disk, fills the history, swaps the
 * loader for the card, and otherwise removes the popup. Clicking a row of the history opens one of
 * two detail panels. The contact buttons build an address and pass it to the platform's opener;
 * the social network button first tries the app and then falls back to a web page, using isLeft
 * and clicked to follow what happened.
 */
#include "economy/vip/PopupVIP.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/VEVAdezVO.h"
#include "core/assets/DownloadManager.h"
#include "core/diagnostics/QA.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/scene/TransformUtils.h"
#include "core/storage/Storage.h"
#include "core/util/StringExtensions.h"
#include "engine/app/Config.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/UrlOpener.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(VIPMessagesHistoryView)
REGISTER_QML_TYPE(PopupVIP)

namespace {

constexpr int k_LeastCardHeight = 9;

int language()
{
    return static_cast<int>(SettingsVO().LanguageCode());
}

Label* labelNamed(const QQuickItem* parent, const QString& name)
{
    return Scene::require<Label>(Scene::findChild(parent, name));
}

UrlOpener& opener()
{
    return Platform::get<UrlOpener>();
}

} // namespace

// Neither panel shows until a row is clicked. Rows are not touched, so it does not matter if they
// were built earlier.
void VIPMessagesHistoryView::onStart()
{
    Scene::setActive(m_MessageDetail, false);
    Scene::setActive(m_MessageCoinDetail, false);
}

// Adds rows without removing earlier ones, so a second call on the same view would list the
// messages twice.
void VIPMessagesHistoryView::InitializeMessageButtons(const VEVAdezVO& club)
{
    for (const auto& message : club.Messages) {
        QQuickItem* row = TransformUtils::Instantiate(m_MessageRow, m_MessageParent);
        Transform(row).setScale(1);
        const QString subject = message->GetSubject(language());
        const QString text = StringExtensions::ParseHtmlNewLineTags(message->GetVIPMessage(language()));
        labelNamed(row, "TextTitle")->setText(subject);
        labelNamed(row, "TextMessage")->setPlainText(text);
        const bool isPlain = message->MessageType.contains(VEVAdezVO::Message::eMessageType::Message);
        // The strings are captured by value, so a later click does not depend on the club record
        // or on this loop.
        Scene::require<Button>(row)->onClick.add(
            this, [this, subject, text, isPlain] { showDetail(subject, text, isPlain); });
    }
}

void VIPMessagesHistoryView::AddListener(Button* button, const QString& subject, const QString& text, bool isPlain)
{
    button->onClick.add(this, [this, subject, text, isPlain] { showDetail(subject, text, isPlain); });
}

void VIPMessagesHistoryView::showDetail(const QString& subject, const QString& text, bool isPlain)
{
    Scene::setActive(m_MessageDetail, isPlain);
    Scene::setActive(m_MessageCoinDetail, !isPlain);
    QQuickItem* panel = isPlain ? m_MessageDetail : m_MessageCoinDetail;
    // The crown is a sprite tag inside the text, so it goes through setText, while the body is set
    // as plain text.
    labelNamed(panel, "TextTitle")->setText(isPlain ? subject : K_CrownSpriteAsset + subject);
    labelNamed(panel, "TextMessage")->setPlainText(text);
}

QString PopupVIP::BackGroundImageName()
{
    const auto club = SocialEngine::backend().VEVAdezVO;
    return club ? club->GetContactFileName(language()) : QString();
}

QString PopupVIP::escapeURL(const QString& text)
{
    // Percent-encoding yields pure ASCII, so fromLatin1 loses nothing. "a b&c" becomes
    // "a%20b%26c"; a bare "&" would otherwise start a new field in the mail link.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The caller must invoke this after adding the popup. Every path that does not end with a card on
// screen reaches RemovePopup, so the player is not left with a loader that never ends.
void PopupVIP::LoadBackground()
{
    const auto club = SocialEngine::backend().VEVAdezVO;
    const QString name = BackGroundImageName();
    const QString path = name.isEmpty() ? QString() : DownloadManager::GetDownloadPath(name);
    if (Storage::GetInstance().IsShowContactPopup() && club && !path.isEmpty() && QFile::exists(path)) {
        m_HistoryView->InitializeMessageButtons(*club);
        const Sprite card = Sprite::fromFile(path);
        // A file that exists may still fail to load or be too small: a card 8 high is refused, one
        // 9 high is accepted.
        if (card && card.size().height() >= k_LeastCardHeight) {
            m_BackgroundImage->setSprite(card);
            // The image takes the card's own size, so cards of different dimensions are not
            // stretched.
            m_BackgroundImage->setSize(card.size());
            Scene::setActive(m_BackgroundImage, true);
            Scene::setActive(m_Loader, false);
            return;
        }
    }
    PopupManager::GetInstance()->RemovePopup(this);
}

void PopupVIP::OnWhatsAppClicked()
{
    opener().open(m_WhatsAppUrl);
}

void PopupVIP::OnEmailClicked()
{
    const QString address = Config::current().value("vip.email").text();
    opener().open("mailto:" + address + "?subject=" + escapeURL(Localization::Localize("support_email_subject")) + "-" +
                  Storage::GetInstance().UserID());
}

void PopupVIP::OnFacebookClicked()
{
    if (clicked)
        return;
    // Set before the task starts, so that a second tap within its wait does not open the links
    // twice or compete for isLeft.
    clicked = true;
    startTask(reachSocialNetwork());
}

// Opening the app's link gives no result to test, so the task waits a second and looks at isLeft,
// which onPause sets. Without that mark it opens the web page instead.
Task PopupVIP::reachSocialNetwork()
{
    opener().open(SettingsVO().FacebookAppSupportURL());
    co_await Wait::seconds(1);
    clicked = false;
    // Where the messenger took the player out of the app, the chat has opened and the page is not needed.
    if (std::exchange(isLeft, false))
        co_return;
    opener().open(SettingsVO().FacebookSupportURL());
}

void PopupVIP::onPause(bool)
{
    isLeft = true;
}

void PopupVIP::OnOpenUrlClicked()
{
    try {
        const Config& config = Config::current();
        // The website follows the API in use: the test site belongs to the staging API, and any
        // other API leads to the regular site.
        const bool isStaging = SocialImpl::ApiURL() == config.value("vip.stagingApiUrl").text();
        const QString host = config.value(isStaging ? "vip.testWebsite" : "vip.website").text();
        const QString address = "https://" + host + "/user_details.htm?lang=" + SettingsVO().LocaleString().right(2) +
                                "&id=" + Storage::GetInstance().UserID();
        QA::Log(address);
        opener().open(address);
    } catch (const Error& error) {
        // An error is logged and goes no further, so the popup stays open and its other buttons
        // still work.
        QA::Log(QString("The VIP page could not be opened: ") + error.what());
    }
}

#include "moc_PopupVIP.cpp"
