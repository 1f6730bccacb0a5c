// What the backend sends in words (the banners' pictures, the survey, the preference questions, the albums) reaches
// the player in the language of their phone.
#include "engine/app/Config.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/harness/ItemQuery.h"
#include "ui/popups/PopupManager.h"

#include <QDir>

namespace {

// One phone locale with the file and texts expected for it. The values below are given by position
// and are all strings, so a swapped pair would still compile.
struct Spoken {
    const char* locale;
    const char* bannerFile;
    const char* surveyQuestion;
    const char* surveyChoice;
    const char* preferenceQuestion;
    const char* preferenceChoice;
    const char* albumName;
    const char* pageName;
};

class ContentLanguage : public LobbyTest, public testing::WithParamInterface<Spoken> {
protected:
    void SetUp() override
    {
        // Must precede arriveAs(), which brings the player in and with them the contents in that
        // language.
        config.setValue("device.locale", GetParam().locale);
        arriveAs([](sandbox::Player& player) { player.level = 11; });
        // Clears the popups that greet the player, so the tests can reach the lobby's buttons.
        PopupManager::GetInstance()->CloseAll();
        step(1);
    }
};

} // namespace

TEST_P(ContentLanguage, TheBannersPictureAndTheQuestionsComeInThePhonesLanguage)
{
    // The pattern matches the picture in each language, so comparing the whole list also shows
    // that no other language's file was stored.
    const QStringList files = QDir(Config::current().dataDir).entryList({"Download_coin_sale*"}, QDir::Files);
    EXPECT_EQ(files, QStringList{GetParam().bannerFile});

    PopupManager::GetInstance()->AddPopup("popup_questionnaire");
    // The popup puts the question's number before the text the backend sent.
    EXPECT_EQ(ItemQuery::textOf(wait("popup_questionnaire/survey_question#0/question")),
              QString("1. ") + GetParam().surveyQuestion);
    EXPECT_EQ(text("popup_questionnaire/survey_question#0/option#0"), GetParam().surveyChoice);
    PopupManager::GetInstance()->CloseAll();
    step(1);

    // The preference questions are a separate set, reached through the profile in the settings.
    tap("settings");
    tap("popup_settings/profile");
    tap("popup_contact_info/preference_tab");
    EXPECT_EQ(ItemQuery::textOf(wait("popup_contact_info/pref_bar_single/question")), GetParam().preferenceQuestion);
    tap("popup_contact_info/choice");
    // The leading "=" looks for an item by its text, here a choice in the opened list.
    wait(QString("=") + GetParam().preferenceChoice);
}

TEST_P(ContentLanguage, TheAlbumAndItsPagesAreNamedInThePhonesLanguage)
{
    tap("albums");
    wait("puzzle_carousel");
    step(2.5);
    EXPECT_EQ(text("album1/album_title"), GetParam().albumName);
    tap("album1/album_open");
    step(2);
    EXPECT_EQ(text("page_1/page_title"), GetParam().pageName);
}

// en_PH shares its first half with en_US yet expects its own picture and texts, so the country
// part has to count. The last argument names each run by its locale without the underscore, which
// GoogleTest advises against in names: en_US becomes enUS.
INSTANTIATE_TEST_SUITE_P(
    LobbyJourney, ContentLanguage,
    testing::Values(Spoken{"en_US", "Download_coin_sale.png", "How is the speed of the calls?", "Too slow",
                           "When do you like to play?", "Mornings", "Summer Trip", "The Beach"},
                    Spoken{"en_PH", "Download_coin_sale.ph.png", "Kumusta ang bilis ng pagtawag?", "Masyadong mabagal",
                           "Kailan mo gustong maglaro?", "Umaga", "Bakasyon sa Tag-init", "Ang Dalampasigan"},
                    Spoken{"fr_FR", "Download_coin_sale.fr.png", "Comment trouvez-vous la vitesse du tirage ?",
                           "Trop lente", "Quand aimez-vous jouer ?", "Le matin", "Voyage d'été", "La Plage"}),
    [](const auto& info) { return QString(info.param.locale).remove('_').toStdString(); });
