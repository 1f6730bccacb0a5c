/*
 * Checks the backend's own rules for crediting a paid order, by posting verification forms without
 * any shop in between. A form is valid only if its receipt, transaction, product id and hash
 * agree. An order is bound to the account that it was first credited to.
 */
#include "tests/sandbox/SandboxTest.h"

#include <QCryptographicHash>

namespace sandbox {
namespace {

QString sha256(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString receipt(const QString& storeId, const QString& paidFor)
{
    // The token is derived from the order and the store id actually paid for. If paidFor differs
    // from storeId, the receipt claims a product that its token does not cover.
    return toText({{"orderId", "A1"}, {"productId", storeId}, {"purchaseToken", sha256("A1 " + paidFor)}});
}

struct VerificationRulesTest : SandboxTest {
    /// Of the first package, unless `changes` say otherwise.
    Json verify(const Fields& changes = {})
    {
        Fields form{{"receipt", receipt("vantry.tier1", "vantry.tier1")},
                    {"transaction_id", "A1"},
                    {"id", "101"},
                    {"hash", sha256("101 vantry.tier1")}};
        // Entries in changes replace those with the same key, so a test names just the field it
        // falsifies.
        form.insert(changes);
        return command("mobile_user_purchase", form);
    }
};

} // namespace

TEST_F(VerificationRulesTest, AnOrderIsCreditedOnceAcrossRestartsAndAccounts)
{
    signIn();
    const qint64 start = player().coins;
    const Json first = verify();
    EXPECT_EQ(first["coins"], start + 10000);
    restart();
    // The same account gets the stored reply again, with the same balance, not another 10000.
    EXPECT_EQ(verify(), first);

    signIn();
    EXPECT_EQ(verify()["status"], "error");
    EXPECT_EQ(player().coins, start);
}

TEST_F(VerificationRulesTest, AForgeryEarnsNothingAndDoesNotUseTheOrderUp)
{
    signIn();
    const qint64 start = player().coins;
    const QString dearest = sha256("106 vantry.tier6");
    for (const Fields& forgery :
         {Fields{{"receipt", ""}},
          {{"transaction_id", "A2"}},
          {{"hash", "0"}},
          {{"id", "106"}},
          {{"id", "106"}, {"hash", dearest}},
          {{"id", "106"}, {"hash", dearest}, {"receipt", receipt("vantry.tier6", "vantry.tier1")}}})
        EXPECT_EQ(verify(forgery)["status"], "error") << forgery.keys().join(' ').toStdString();
    EXPECT_EQ(command("save_free_purchased", {{"hash", dearest}})["status"], "error");
    // None of the rejected forms may mark order A1 as used, or this genuine one would fail.
    EXPECT_EQ(verify()["coins"], start + 10000);
}

} // namespace sandbox
