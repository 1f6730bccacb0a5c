/*
 * Checks how pictures of players are requested and handed out, with the sandbox's HTTP server as
 * the source. Each request is queued with a callback that adds its name to arrived, and stepping
 * the clock gives the queue time to fetch, so arrived shows what was delivered and in which order.
 * The host for bots' pictures comes from the stored user data, which lets a test point it
 * elsewhere between requests.
 */
#include "core/storage/Storage.h"
#include "engine/widgets/Image.h"
#include "sandbox/Sandbox.h"
#include "sandbox/http/ContentHost.h"
#include "tests/support/Fixtures.h"
#include "ui/pictures/SocialUserPictureQueue.h"
#include "ui/pictures/UIUserImage.h"

#include <QBuffer>

using testing::ElementsAre;

namespace {

struct PlayerPicturesTest : JourneyTest {
    void SetUp() override
    {
        setHost(sandbox().httpUrl() + "players/");
        queue = Scene::require<SocialUserPictureQueue>(show("Item { SocialUserPictureQueue {} }"));
    }

    // Replaces the whole dictionary, so any other user data stored before is dropped.
    static void setHost(const QString& host) { Storage::GetInstance().m_UserDataDictionary = Dict{{"cdn_host", host}}; }
    void ask(const QString& platform, const QString& name)
    {
        // The name goes in both as the player's id and as the picture's name, since Facebook and
        // Google use the first and bots the second.
        queue->Queue(
            name, platform, [this, name](const Sprite&) { arrived.append(name); }, name);
    }

    SocialUserPictureQueue* queue = nullptr;
    QStringList arrived;
};

} // namespace

TEST_F(PlayerPicturesTest, EachPlatformIsFetchedInTurnPastGuestsAndFailures)
{
    // This fetch fails in the middle of the queue and must not hold up the ones behind it.
    fault("script players/broken.png error");
    ask("guest", "nobody");
    ask("Facebook", "1001");
    ask("bot", "broken.png");
    ask("google", "2002");
    ask("Bot", "face_3.png");
    step(1);
    // The guest has no picture to fetch and broken.png failed, so neither calls back. Platform
    // names match whatever their capitals.
    EXPECT_THAT(arrived, ElementsAre("1001", "2002", "face_3.png"));
    EXPECT_EQ(sandbox().traffic().requests("players/2002/s100-c/photo").size(), 1);
}

TEST_F(PlayerPicturesTest, AnotherPlayersTextCannotSteerTheRequest)
{
    setHost("https://cdn.test/bots/");
    using Request = SocialUserPictureQueue::PictureToGet;
    // An id must stay a single path segment, so its slash, question mark and equals sign are all
    // escaped.
    EXPECT_EQ((Request{"me/friends?x=", "facebook"}.URL()), "me%2Ffriends%3Fx%3D/picture?width=128&height=128");
    EXPECT_EQ((Request{"", "bot", "robots/3.png"}.URL()), "https://cdn.test/bots/robots/3.png");
    // In a bot's picture name a slash is kept as a folder, but ? and # are escaped, since they
    // would begin a query or a fragment.
    EXPECT_EQ((Request{"", "bot", "robots/a?b#c.png"}.URL()), "https://cdn.test/bots/robots/a%3Fb%23c.png");
    for (const char* escape : {"../admin", "robots/../../admin", "/etc/passwd", "robots//3.png"})
        EXPECT_EQ((Request{"", "bot", escape}.URL()), "") << escape;
    // Percent-encoding leaves dots as they are, so an id of two dots has to be refused outright.
    EXPECT_EQ((Request{"..", "google"}.URL()), "");
}

TEST_F(PlayerPicturesTest, PlaceholdersAndLocalFilesAreNotHandedOut)
{
    // The two heights lie on either side of the limit: a picture of 8 rows counts as a
    // placeholder, one of 9 is handed out.
    for (const int height : {8, 9}) {
        QImage picture(64, height, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QBuffer png;
        picture.save(&png, "PNG");
        picture.save(config.dataPath("local.png"));
        sandbox().service<sandbox::ContentHost>().put(QString::number(height), png.data());
        setHost(sandbox().httpUrl() + "content/");
        ask("bot", QString::number(height));
        step(0.5);
    }
    setHost("file://" + config.dataPath(""));
    ask("bot", "local.png");
    step(0.5);
    EXPECT_THAT(arrived, ElementsAre("9"));
}

TEST_F(PlayerPicturesTest, AFrameThatWasResetIgnoresItsEarlierPlayersPicture)
{
    auto* frame = Scene::require<UIUserImage>(show("PlayerPicture {}"));
    queue->Queue({}, "bot", frame->receiver(), "face_1.png");
    step(0.5);
    // Shows first that the frame does take a picture, or the check after the reset would prove
    // nothing.
    EXPECT_TRUE(frame->HasPicture());

    queue->Queue({}, "bot", frame->receiver(), "face_2.png");
    // The second picture is still on its way here, and its late arrival must not undo the reset.
    frame->ResetUserImage();
    step(0.5);
    EXPECT_FALSE(frame->HasPicture());
    EXPECT_EQ(frame->m_UserIcon->source(), "avatars/default");
}
