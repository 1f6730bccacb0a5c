/*
 * Covers texts from table to screen: parsing a tab-separated table, choosing between the built-in
 * one and downloaded packages, and showing the result in labels and pictures. The tests write
 * packages into the data folder with download(), then select and load a language, after which
 * keyed labels are expected to follow. The last test stands apart and reads the built-in table
 * itself, looking for texts that are empty or still in English.
 */
#include "core/localization/Localization.h"
#include "core/localization/LanguageTable.h"
#include "core/localization/LocalTextAdapter.h"
#include "core/localization/LocalizedElements.h"
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "engine/widgets/Image.h"
#include "tests/core/DataFolder.h"
#include "tests/support/Fixtures.h"

namespace {

class LocalizationTest : public StageTest {
protected:
    // Both steps are needed for texts: selecting alone leaves the labels in the old language until
    // the table is loaded.
    void load(eLocalizationLanguages language)
    {
        texts.SelectLanguage(language);
        texts.LoadLanguage();
    }
    // Writes a package with three language columns and pads it with line breaks, which the reader
    // ignores as empty rows. The default size is one byte above 150,000, a length that is still
    // turned down.
    static void download(const QString& name, const QByteArray& rows, qsizetype size = 150'001)
    {
        writeDataFile("Download_languages_" + name,
                      ("Key\tEnglish\tFrench\tItalian\n" + rows).leftJustified(size, '\n'));
    }

    Localization& texts = Localization::instance();
};

TEST_F(LocalizationTest, ReadsOneColumnAndFallsBackToEnglish)
{
    // The reader has to cope with a byte order mark, both kinds of line end and a column without a
    // name. Spaces around keys and texts go, and \n in a text becomes a line break while \t stays
    // as written. An empty Spanish cell takes the English text, and a row with both empty keeps
    // its key with an empty text. The note and the row with too few cells are dropped; an empty
    // cell before a key is skipped. Of two rows with the same key the first stays.
    const LanguageTable table = LanguageTable::ReadTSV("\xEF\xBB\xBFKey\tEnglish\t\tSpanish\r\n"
                                                       " lines \tx\t\t a\\nb\\tñ \r\n\r\n"
                                                       "fallback\tHello\t\t\n"
                                                       "// note\ta\tb\tc\n"
                                                       "short\ta\tb\n"
                                                       "blank\t\t\t\n"
                                                       "\tshifted\ta\tb\tc\n"
                                                       "lines\tagain\t\tagain",
                                                       "Spanish", "English");
    EXPECT_EQ(table.keys, (List<QString>{"lines", "fallback", "blank", "shifted"}));
    EXPECT_EQ(table.texts.value("lines"), "a\nb\\tñ");
    EXPECT_EQ(table.texts.value("fallback"), "Hello");
    EXPECT_EQ(table.texts.value("blank"), "");
    EXPECT_EQ(logged("repeate key: lines"), 1);
    // French is not in the header at all, so the English column serves, and the surplus cells do
    // no harm.
    EXPECT_EQ(LanguageTable::ReadTSV("Key\tEnglish\n"
                                     "a\tA\t\t",
                                     "French", "English")
                  .texts.value("a"),
              "A");
}

TEST_F(LocalizationTest, TheLastPackageThatIsLongEnoughReplacesTheBuiltInTable)
{
    // Exactly 150,000 bytes is not enough, so the built-in table still answers with "Oui".
    download("3", "yes\t\tshort\t", 150'000);
    load(eLocalizationLanguages::French);
    EXPECT_EQ(texts.Get("yes"), "Oui");

    download("1", "yes\t\tfirst\t");
    download("2", "tip_2\tb\t\t\nyes\t\tsecond\t\ntip_1\ta\t\t");
    texts.LoadLanguage();
    // Package 2 wins over 1, and 3 is still too short. The package replaces the built-in table and
    // is not merged with it, so the key "no" is gone. Keys found by prefix come in file order,
    // tip_2 first, and an empty prefix finds none.
    EXPECT_EQ(texts.Get("yes"), "second");
    EXPECT_FALSE(texts.HasKey("no"));
    EXPECT_EQ(Localization::GetContainsKeys("tip_"), (List<QString>{"tip_2", "tip_1"}));
    EXPECT_TRUE(Localization::GetContainsKeys("").empty());
}

TEST_F(LocalizationTest, TheTableIsReadAgainOnlyWhenItsPackageOrLanguageHasChanged)
{
    download("1", "yes\tYes!\tfirst\t");
    load(eLocalizationLanguages::French);
    show(R"(Label { objectName: "answer"; key: "yes" })");
    texts.LoadLanguage();
    EXPECT_EQ(text("answer"), "first");

    // Padding gives both versions of the file the same size, so a comparison by size alone would
    // miss the change.
    download("1", "yes\tYes!\tchanged\t");
    texts.LoadLanguage();
    EXPECT_EQ(text("answer"), "changed");
    load(eLocalizationLanguages::English);
    EXPECT_EQ(text("answer"), "Yes!");
}

TEST_F(LocalizationTest, KeyedLabelsFollowALanguageOnceItIsLoaded)
{
    show(R"(Label { objectName: "answer"; key: "yes" })");
    texts.SelectLanguage(eLocalizationLanguages::Filipino);
    EXPECT_EQ(text("answer"), "Yes");
    texts.LoadLanguage();
    EXPECT_EQ(text("answer"), "Oo");
}

TEST_F(LocalizationTest, WhatIsMissingShowsUnchangedAndIsADefectOnlyIfItWasMeantAsAKey)
{
    EXPECT_EQ(texts.Get(""), "");
    EXPECT_EQ(texts.Get("The room is full"), "The room is full");
    // The sentence with spaces is logged but passes as plain text; the empty key is not logged at
    // all.
    EXPECT_EQ(logged("Localization key not found: '"), 1);
    EXPECT_TRUE(problems().empty());

    EXPECT_EQ(texts.Get("no_such_text"), "no_such_text");
    show(R"(Label { objectName: "label"; key: "Nonesuch" })");
    EXPECT_EQ(text("label"), "Nonesuch");
    // Both single words look like keys, so each counts as a problem, but in development builds
    // alone.
    EXPECT_EQ(problems().size(), Log::isDevelopmentBuild() ? 2 : 0);
    expectProblem("The language table has no key");
}

TEST_F(LocalizationTest, TextsTakeTheirCaseAndSuffix)
{
    download("1", "offer\tthe VIP's bIG-win club, VIP\t\t\nunlock_level\tLevel\t\t");
    load(eLocalizationLanguages::English);
    QQuickItem* screen = show(R"(Item {
        Label { objectName: "title"; LocalizedText { m_Key: "offer"; m_IsTitleCase: true; appendText: "!" } }
        Label { objectName: "caps"; LocalizedText { m_Key: "unlock_level"; m_IsTitleCase: true; m_IsCaps: true } }
        Label { objectName: "lock"; UnlockLevelTextLocalization {} }
    })");
    Scene::findInChildren<UnlockLevelTextLocalization>(screen)->SetLevel(12);
    frames();
    // In the second label both case flags are set, and capitals win over title case.
    EXPECT_EQ(text("title"), "The Vip's Big-Win Club, VIP!");
    EXPECT_EQ(text("caps"), "LEVEL");
    EXPECT_EQ(text("lock"), "LEVEL: 12");
}

TEST_F(LocalizationTest, AnAdapterWritesEvenBeforeItsLabelIsShownAndLeavesAnObjectWithoutOne)
{
    // The label is hidden when the text is written, and must show it once it becomes active.
    QQuickItem* label = show(R"(Label { objectName: "caption"; visible: false; LocalTextAdapter {} })");
    Scene::require<LocalTextAdapter>(label)->setText("Early");
    Scene::setActive(label, true);
    EXPECT_EQ(text("caption"), "Early");

    QQuickItem* bare = show("Item { LocalTextAdapter {} }");
    frames();
    // Without a label to write to, the adapter is gone from the object after a frame.
    EXPECT_EQ(Scene::find<LocalTextAdapter>(bare), nullptr);
}

TEST_F(LocalizationTest, APictureForBrazilAlsoServesPortugal)
{
    // The language is selected before each new image is shown. No table needs to be loaded for
    // pictures. One replacement is entered, for language 0: PortuguesePT takes it as well, and
    // Italian keeps the star.
    const auto pictureIn = [&](eLocalizationLanguages language) {
        texts.SelectLanguage(language);
        return Scene::require<Image>(show(R"(Image {
            id: picture; source: "icons/star"
            LocalizationImage { id: brazil; m_Language: 0; m_LocalizedImage: "icons/coin" }
            LocalizeImage { m_ImageToReplace: picture; m_LocalizedImageArray: [brazil] }
        })"))
            ->source();
    };
    EXPECT_EQ(pictureIn(eLocalizationLanguages::PortuguesePT), "icons/coin");
    EXPECT_EQ(pictureIn(eLocalizationLanguages::Italian), "icons/star");
}

/// Texts that read the same as in English, and rightly so: names, units, and words that the language has taken in.
/// Any other text equal to its English one was left untranslated.
const std::map<QString, QStringList>& sameAsEnglish()
{
    // The six languages beside English, by the names that head the columns of the table.
    static const QStringList all{"Portuguese", "Spanish", "French", "Filipino", "Italian", "PortuguesePT"};
    static const std::map<QString, QStringList> texts{
        {"game_id_50", all},
        {"lobby_game_blackout50", all},
        {"loyalty_l5", all},
        {"contact_code_hint", all},
        {"LongNumberKey_m", all},
        {"m", all},
        {"ok", {"Portuguese", "French", "Filipino", "Italian", "PortuguesePT"}},
        {"OK", {"Portuguese", "French", "Filipino", "Italian", "PortuguesePT"}},
        {"email", {"Portuguese", "French", "Filipino", "Italian", "PortuguesePT"}},
        {"contact_email_tab", {"Portuguese", "French", "Filipino", "Italian", "PortuguesePT"}},
        {"LongNumberKey_k", {"Portuguese", "Spanish", "Filipino", "Italian", "PortuguesePT"}},
        {"LongNumberKey_b", {"Portuguese", "Filipino"}},
        {"lobby_megabytes", {"Portuguese", "Spanish", "Filipino", "Italian", "PortuguesePT"}},
        {"h", {"Portuguese", "Spanish", "French", "Italian", "PortuguesePT"}},
        {"loyalty_l6", {"Portuguese", "Filipino", "PortuguesePT"}},
        {"loyalty_l2", {"Portuguese", "PortuguesePT"}},
        {"jackpot_title", {"Portuguese", "Filipino", "Italian", "PortuguesePT"}},
        {"lobby_happy_hour", {"Portuguese", "Filipino", "Italian", "PortuguesePT"}},
        {"happy_hour", {"French", "Italian"}},
        {"tutorial_ppt_bingo_call", {"Portuguese", "Filipino", "Italian", "PortuguesePT"}},
        {"room_bingo", {"Portuguese", "Filipino", "Italian", "PortuguesePT"}},
        {"classic_bingos", {"Portuguese", "Spanish", "French", "PortuguesePT"}},
        {"classic_normal", {"Portuguese", "Spanish", "French", "Filipino", "PortuguesePT"}},
        {"shop_most_popular", {"Portuguese", "Spanish", "PortuguesePT"}},
        {"lobby_club_button", {"Spanish", "French", "Filipino", "Italian"}},
        {"club_info_video", {"Filipino", "Italian"}},
        {"no", {"Spanish", "Italian"}},
        {"NO", {"Spanish", "Italian"}},
        {"settings_privacy", {"Italian"}},
        {"settings_notifications", {"French"}},
        {"loyalty_faq_title", {"French"}},
        {"vip_history", {"French"}},
        {"side_menu_questionnaire", {"French"}},
        {"missions", {"French"}},
        {"puzzle_albums", {"French"}},
        {"TimeSpan_DaysHours", {"Portuguese", "Spanish", "PortuguesePT"}},
        {"Ordinal_Format", {"Portuguese", "Spanish", "French", "Italian", "PortuguesePT"}},
        // Filipino keeps these English words in everyday speech, as the rest of its table does.
        {"club_chat_view_level", {"Filipino"}},
        {"classic_charge", {"Filipino"}},
        // Filipino puts its word before the number, and leaves these out.
        {"Ordinal_ST", {"Filipino"}},
        {"Ordinal_First", {"Filipino"}},
        {"Ordinal_ND", {"Filipino"}},
        {"Ordinal_RD", {"Filipino"}},
        {"Ordinal_TH", {"Filipino"}},
    };
    return texts;
}

TEST(BuiltInTexts, EveryKeyHasItsOwnTextInEveryLanguage)
{
    // The table is read from the compiled-in resources, which have to be registered first.
    Application::loadResources();
    const QStringList rows = QString::fromUtf8(Files::read(":/strings.tsv").value_or(QByteArray())).split('\n');
    // An unreadable file gives an empty text, which splits into a single empty row, so the check
    // for more than one row catches it.
    ASSERT_GT(rows.size(), 1);
    const QStringList languages = rows.front().split('\t');
    // One column per language and one for the key.
    ASSERT_EQ(languages.size(), k_LanguageCount + 1);
    const qsizetype english = languages.indexOf("English");

    // Gaps are collected and reported together, so that one run names them all.
    QStringList untranslated;
    QSet<QString> keys;
    for (const QString& row : rows.mid(1)) {
        if (row.isEmpty())
            continue;
        const QStringList texts = row.split('\t');
        // Stops the test at a row of the wrong length, because the cells are matched to languages
        // by their position.
        ASSERT_EQ(texts.size(), languages.size()) << row.toStdString();
        keys.insert(texts[0]);
        const auto same = sameAsEnglish().find(texts[0]);
        for (qsizetype column = 1; column < texts.size(); ++column) {
            const bool allowed = same != sameAsEnglish().end() && same->second.contains(languages[column]);
            // An empty cell counts in every language, English included, and no exception excuses
            // it. A text equal to the English one counts unless it is listed: "no" may stay "no"
            // in Spanish, but would be reported in French.
            if (texts[column].trimmed().isEmpty() || (column != english && texts[column] == texts[english] && !allowed))
                untranslated << texts[0] + " in " + languages[column];
        }
    }
    EXPECT_TRUE(untranslated.empty()) << untranslated.join(", ").toStdString();
    // Keeps the exceptions in step with the table: an entry whose key has been removed or renamed
    // fails here.
    for (const QString& key : sameAsEnglish() | std::views::keys)
        EXPECT_TRUE(keys.contains(key)) << key.toStdString() << " is no longer a key";
}

} // namespace
