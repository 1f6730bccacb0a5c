/*
 * Opens the support forms, sends tickets and checks what the desk has filed as well as what the
 * player sees: thanks, an error or the spinner. SetUp patches the login reply, so a test with
 * patches of its own makes them before enterLobby signs in. After that openForm or settle brings
 * up a form, and writeAndSend or a tap sends it. desk() and keptTickets() read the two places
 * where a ticket ends up. However a send goes, EffectManager's WaitEffectCount has to return to 0.
 */
#include "account/support/PopupBlockPurchase.h"
#include "account/support/ZendeskPopup.h"
#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "engine/widgets/InputField.h"
#include "tests/support/PlayerTest.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

#include <QDir>

namespace {

/// Ann, at level 12 and loyalty level 3, has verified her contact address.
struct SupportJourney : PlayerTest {
    void SetUp() override
    {
        patchLogin({{"score", {{"level", 12}}},
                    {"loyalty", {{"loyalty_level", 3}}},
                    {"user_info", {{"email", "ann@mail.example"}, {"email_is_verified", true}}}});
    }

    void enterLobby()
    {
        signInAndStay(1);
        // Closes what the lobby opened by itself, so that nothing lies over the form under test.
        popups().CloseAll();
        step(1);
    }

    static PopupManager& popups() { return *PopupManager::GetInstance(); }
    // The '=' makes find and wait look for a shown text where they otherwise take an object's
    // name.
    static QString localized(const QString& key) { return '=' + Localization::Localize(key); }

    /// What the desk has filed.
    Json desk()
    {
        Json tickets;
        sandbox().players().transaction([&] { tickets = sandbox().players().shared("support_tickets"); });
        // If the shared entry is not an array, an empty one takes its place, so that callers can
        // count and compare in any case.
        return tickets.is_array() ? tickets : Json::array();
    }
    /// The copies that this phone kept.
    int keptTickets() const { return static_cast<int>(QDir(config.dataPath("support")).entryList(QDir::Files).size()); }

    void openForm()
    {
        // The template popup_zendesk is opened under the name popup_zendesk_settings, and it is
        // the name that the lookups use.
        popups().AddPopup("popup_zendesk", false, "popup_zendesk_settings", true);
        settle("popup_zendesk_settings");
    }
    /// Lets it open.
    void settle(const QString& form)
    {
        wait(form + "/send");
        // The button exists before the form has finished opening; half a second lets it come to
        // rest before anything is typed or tapped.
        step(0.5);
    }
    /// Types into the field in place of what it showed.
    void fill(const QString& field, const QString& text)
    {
        // Empties the field first, as typing would add to the address already shown. The name must
        // belong to an InputField, since the cast gives null for anything else.
        qobject_cast<InputField*>(wait(field))->setText({});
        type(field, text);
    }
    void writeAndSend(const QString& message)
    {
        fill("popup_zendesk_settings/message", message);
        tap("popup_zendesk_settings/send");
    }
    void expectThanks()
    {
        wait(localized("ticket_successfully_message"));
        // The spinner must have been lowered as often as it was raised; a leftover count would
        // keep it over the screen.
        EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
    }
};

} // namespace

TEST_F(SupportJourney, TheDuplicatePurchaseContactSendsOneTicketThatSaysWhoWrote)
{
    enterLobby();
    popups().AddPopup("popup_duplicate_purchase");
    tap("popup_duplicate_purchase/support");
    settle("popup_zendesk_purchase");
    EXPECT_EQ(text("popup_zendesk_purchase/email"), "ann@mail.example");

    type("popup_zendesk_purchase/message", "My coins did not arrive");
    // Two taps in one moment, before the spinner covers the form.
    auto* form = Scene::require<ZendeskPopup>(find("popup_zendesk_purchase"));
    form->OnSend();
    form->OnSend();
    step(0.1);
    // The second call must not be taken for a form with missing entries either.
    EXPECT_FALSE(find(localized("enter_correct_info")));
    expectThanks();
    waitGone("popup_zendesk_purchase");

    ASSERT_EQ(desk().size(), 1) << "two quick taps make one ticket";
    EXPECT_EQ(keptTickets(), 1);
    const Json ticket = desk()[0];
    const QString body = QString::fromStdString(ticket.at("comment").at("body"));
    // The player's words come first, then a line of dashes and the details on the player. The
    // checks below pick out the user id, the missing transaction and the closing line.
    EXPECT_TRUE(body.startsWith("My coins did not arrive\r\n----"));
    EXPECT_TRUE(body.contains("\nUserID: " + playerId + '\n'));
    EXPECT_TRUE(body.contains("\nLast TransactionID: No ID found\n"));
    EXPECT_TRUE(body.endsWith("no exception\n"));
    EXPECT_EQ(ticket.at("subject"), ticket.at("comment").at("body"));
    // Both tags come from the level and loyalty level that SetUp patched into the login.
    EXPECT_EQ(ticket.at("tags"), Json::array({"level_12", "loyalty_level_3"}));
    EXPECT_EQ(ticket.at("requester").at("email"), "ann@mail.example");
}

TEST_F(SupportJourney, TheNextFormOffersTheAddressLastWrittenFrom)
{
    enterLobby();
    openForm();
    fill("popup_zendesk_settings/email", "ann.work@mail.example");
    writeAndSend("Hello");
    expectThanks();
    // The old form has to be gone first, or the lookups after reopening could still find its
    // fields.
    waitGone("popup_zendesk_settings");

    openForm();
    EXPECT_EQ(text("popup_zendesk_settings/email"), "ann.work@mail.example");
    EXPECT_EQ(Storage::ZendeskEmail(), "ann.work@mail.example");
}

TEST_F(SupportJourney, AFailedTicketKeepsTheFormAndItsTextsForAnotherTry)
{
    enterLobby();
    fault("script support/requests error 1 times");
    openForm();
    writeAndSend("Where are my chips?");
    wait(localized("purchase_error_text"));
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
    // Closes the error, not the form behind it, whose message is still there.
    back();
    EXPECT_EQ(text("popup_zendesk_settings/message"), "Where are my chips?");

    tap("popup_zendesk_settings/send");
    expectThanks();
    // The failed attempt left neither a filed ticket nor a kept copy, so both counts are 1 after
    // the second.
    EXPECT_EQ(desk().size(), 1);
    EXPECT_EQ(keptTickets(), 1);
}

TEST_F(SupportJourney, ABadAddressOrAnEmptyMessageIsRefusedHere)
{
    enterLobby();
    openForm();
    // In turn: a domain without a dot, capital letters, a leading dot, and a good address with no
    // message.
    const std::pair<QString, QString> refused[] = {
        {"ann@mail", "Hello"}, {"Ann@Mail.example", "Hello"}, {".ann@mail.example", "Hello"}, {"ann@mail.example", ""}};
    for (const auto& [address, message] : refused) {
        SCOPED_TRACE(address.toStdString());
        fill("popup_zendesk_settings/email", address);
        fill("popup_zendesk_settings/message", message);
        tap("popup_zendesk_settings/send");
        wait(localized("enter_correct_info"));
        back();
        waitGone(localized("enter_correct_info"));
        // The refused address stays in the field for correcting.
        EXPECT_EQ(text("popup_zendesk_settings/email"), address);
    }
    EXPECT_EQ(posts("support/requests"), 0);
}

TEST_F(SupportJourney, ABlockedPlayersPackageOpensTheBlockedFormWhoseTicketMayBeEmpty)
{
    patchLogin({{"is_block_purchase", true}});
    enterLobby();
    tap("buy");
    tap("package");
    // For a blocked player the tap on a package leads to this form instead of the purchase.
    settle("popup_purchase_blocked");
    EXPECT_EQ(text("popup_purchase_blocked/email"), "ann@mail.example");

    fill("popup_purchase_blocked/email", "ann@mail");
    tap("popup_purchase_blocked/send");
    wait(localized("Email Incorrect Format"));
    ASSERT_TRUE(isReachable(find("popup_purchase_blocked_notice/yes"))) << "in front of the form";
    tap("popup_purchase_blocked_notice/yes");

    fill("popup_purchase_blocked/email", "ann@mail.example");
    auto* form = Scene::require<PopupBlockPurchase>(find("popup_purchase_blocked"));
    // Both calls come before a frame can show the spinner; the count below proves that they make a
    // single ticket.
    form->OnClickSend();
    form->OnClickSend();
    wait(localized("ticket_successfully_message"));
    waitGone("popup_purchase_blocked");
    ASSERT_EQ(desk().size(), 1);
    const Json ticket = desk()[0];
    EXPECT_EQ(ticket.at("subject"), "Purchase Block");
    // No message was written, so the body is just the default details. Unlike the other form's
    // tickets, this one has a fixed subject and no tags.
    EXPECT_EQ(QString::fromStdString(ticket.at("comment").at("body")), ZendeskPopup::GetDefaultInfo());
    EXPECT_EQ(ticket.at("tags"), Json::array());
}

TEST_F(SupportJourney, ADeskThatNeverStartsGivesUpAfterHalfAMinute)
{
    config.setValue("desktop.supportDesk", "stall");
    patchLogin({{"is_block_purchase", true}});
    enterLobby();
    popups().AddPopup("popup_purchase_blocked", true, "popup_purchase_blocked", true);
    settle("popup_purchase_blocked");
    tap("popup_purchase_blocked/send");
    // The spinner is still up at 29 seconds and the error must follow within two more, which
    // places the limit at about thirty.
    step(29);
    EXPECT_TRUE(find("effect_wait"));
    wait(localized("purchase_error_text"), 2);
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
    EXPECT_TRUE(find("popup_purchase_blocked"));
    EXPECT_EQ(posts("support/requests"), 0);
}

TEST_F(SupportJourney, ADeskThatFailsToStartShowsTheErrorAtOnce)
{
    config.setValue("desktop.supportDesk", "fail");
    enterLobby();
    openForm();
    writeAndSend("Hello");
    // One second is allowed here, so the error cannot have come from the half-minute limit.
    wait(localized("purchase_error_text"), 1);
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
    EXPECT_TRUE(find("popup_zendesk_settings"));
}

TEST_F(SupportJourney, ATicketOnItsWayWhenItsFormIsClosedStillGoesAndItsSpinnerEnds)
{
    // The block does not hinder the first form and is the state in which the second one appears.
    patchLogin({{"is_block_purchase", true}});
    enterLobby();
    const std::pair<QString, QString> forms[] = {{"popup_zendesk", "popup_zendesk_settings"},
                                                 {"popup_purchase_blocked", "popup_purchase_blocked"}};
    for (const auto& [form, name] : forms) {
        SCOPED_TRACE(name.toStdString());
        // Tickets add up over the two rounds, so each compares with the count it started from.
        const size_t filed = desk().size();
        popups().AddPopup(form, false, name, true);
        settle(name);
        fill(name + "/message", "Where are my chips?");
        fault("script support/requests delay 5");
        tap(name + "/send");
        step(0.3);
        EXPECT_TRUE(find("effect_wait"));
        // Closes the form while its ticket is held up by the five-second delay. The six seconds
        // below outlast it, so the answer arrives with no form left to lower the spinner.
        back();
        waitGone(name);
        step(6);
        EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
        EXPECT_FALSE(find("effect_wait"));
        EXPECT_EQ(desk().size(), filed + 1);
        // The delay has no count and would go on into the next round.
        fault("clear");
    }
}

TEST_F(SupportJourney, TheDuplicateAccountNoticeOpensTheFormInFrontOfIt)
{
    patchLogin({{"is_duplicate", true}});
    enterLobby();
    popups().AddPopup("popup_duplicate", false, "popup_duplicate", true);
    tap("popup_duplicate/support");
    settle(ZendeskPopup::k_FromSettings);
    // Being found is not enough: the button must be open to a tap, which shows that the form lies
    // over the notice.
    EXPECT_TRUE(isReachable(find(ZendeskPopup::k_FromSettings + "/send")));
    writeAndSend("Someone else plays on my account");
    expectThanks();
    EXPECT_TRUE(popups().HasPopup("popup_duplicate")) << "the notice stays for its logout";
}
