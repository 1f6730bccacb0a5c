/*
 * Files support tickets over HTTP and reads them back from the same address. Each test posts with
 * send, waits with finish, checks the status, and then uses listed to see what was really kept.
 */
#include "sandbox/Sandbox.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

struct SupportDeskTest : SandboxTest {
    // Tickets are JSON bodies, so they bypass startPost, which sends form fields and a session.
    Transfer send(const QByteArray& ticket)
    {
        QNetworkRequest request(QUrl(server->httpUrl() + "support/requests"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return Transfer(network.post(request, ticket));
    }
    Json listed()
    {
        const Transfer transfer(network.get(QNetworkRequest(QUrl(server->httpUrl() + "support/requests"))));
        return Json::parse(finish(transfer).toStdString()).at("requests");
    }
};

TEST_F(SupportDeskTest, ATicketIsFiledWithAnIdAndListedWithItsAnswer)
{
    for (int i = 1; i <= 2; ++i) {
        const Transfer transfer =
            send(R"({"requester": {"email": "ann@mail.example"}, "subject": "Hi", "comment": {"body": "Hi"}})");
        const Json answer = Json::parse(finish(transfer).toStdString());
        EXPECT_EQ(statusOf(transfer), 201);
        // Ids count up from 1 in a fresh sandbox, and the list keeps that order, so index 1 holds
        // ticket 2.
        EXPECT_EQ(answer.at("request").at("id"), i);
    }
    const Json tickets = listed();
    ASSERT_EQ(tickets.size(), 2);
    EXPECT_EQ(tickets[1].at("answer").at("id"), 2);
    EXPECT_EQ(tickets[1].at("requester").at("email"), "ann@mail.example");
}

TEST_F(SupportDeskTest, ATicketWithoutAnAddressIsFiledAsAnAnonymousOneIs)
{
    // The address is missing in three ways: no requester, an empty email, and a requester with
    // only a name.
    for (const char* ticket :
         {R"({"comment": {"body": "Hi"}})", R"({"requester": {"email": ""}, "comment": {"body": "Hi"}})",
          R"({"requester": {"name": "Ann"}, "comment": {"body": "Hi"}})"}) {
        const Transfer transfer = send(ticket);
        finish(transfer);
        EXPECT_EQ(statusOf(transfer), 201) << ticket;
    }
    EXPECT_EQ(listed().size(), 3);
}

TEST_F(SupportDeskTest, ATicketWithoutTextOrOfAnotherShapeIsRefusedAndNotFiled)
{
    // An empty text, wrong types, a list, plain text and a deep object without a comment must all
    // get the same 422 rather than break the server.
    for (const char* ticket :
         {R"({"requester": {"email": "ann@mail.example"}, "comment": {"body": ""}})",
          R"({"requester": 3, "comment": {"body": "Hi"}})", R"({"requester": {"email": 7}, "comment": {"body": "Hi"}})",
          R"([1, 2])", "not json", R"({"a": {"b": {"c": {"d": {"e": {"f": 1}}}}}})"}) {
        const Transfer transfer = send(ticket);
        finish(transfer);
        EXPECT_EQ(statusOf(transfer), 422) << ticket;
    }
    EXPECT_TRUE(listed().empty());
}

} // namespace
} // namespace sandbox
