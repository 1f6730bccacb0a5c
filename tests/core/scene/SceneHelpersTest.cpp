/*
 * Exercises small scene helpers one by one: object pool, scaled copies, start-up components,
 * curtain and camera picture. Each test builds a tiny QML scene, calls the helper and compares the
 * resulting geometry or state. Positions read through Transform are those of an item's centre,
 * measured from the centre of its parent, not the QML x and y of its corner.
 */
#include "core/scene/CameraUtils.h"
#include "core/scene/Curtain.h"
#include "core/scene/ObjectPool.h"
#include "core/scene/TransformUtils.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Image.h"
#include "tests/support/Fixtures.h"

namespace {

using SceneHelpersTest = StageTest;

// A 10 by 10 item at (65, 45) has its centre at (70, 50). In a 100 by 100 parent centred on (50,
// 50), that is a local position of (20, 0).
Template box(const QString& name)
{
    return Template::fromSource("import QtQuick\nItem { width: 10; height: 10; x: 65; y: 45 }", name);
}

TEST_F(SceneHelpersTest, APoolHandsOutItsNewestCopyAndMakesMoreOnlyWhenAllowed)
{
    QQuickItem* holder =
        show("Item { visible: false; ObjectPool { m_AmountToBuffer: [2]; m_DefaultBufferAmount: 3 } }");
    ObjectPool* pool = Scene::require<ObjectPool>(holder);
    // The pool fills itself when it becomes active, so the templates are set while the holder is
    // still hidden. "ball" gets 2 copies from m_AmountToBuffer and "row", which has no entry
    // there, the default 3: 5 in all.
    pool->m_Templates = {box("ball"), box("row")};
    Scene::setActive(holder, true);
    const Ref<QQuickItem> container = Scene::findByName("ObjectPool");
    EXPECT_EQ(Scene::children(container).count(), 5);

    const Ref<QQuickItem> first = pool->GetObjectForType("ball", true);
    pool->PoolObject(first);
    // Returning the same object twice must store it once. Otherwise the second request below would
    // hand out `first` again while it is in use.
    pool->PoolObject(first);
    EXPECT_FALSE(Scene::isActive(first));
    EXPECT_EQ(pool->GetObjectForType("ball", true), first);
    EXPECT_NE(pool->GetObjectForType("ball", true), first);
    // Both buffered balls are out, and true forbids making more. With false a new one is made, but
    // only for a known type.
    EXPECT_EQ(pool->GetObjectForType("ball", true), nullptr);
    EXPECT_EQ(pool->GetObjectForType("ball", false)->objectName(), "ball");
    EXPECT_EQ(pool->GetObjectForType("unknown", false), nullptr);

    // Objects are matched to their pool by name. Under a name the pool does not know, the object
    // is not taken back: it stays active and outlives the container.
    first->setObjectName("ball 2");
    pool->PoolObject(first);
    Scene::destroy(holder);
    frames(2);
    EXPECT_FALSE(container);
    EXPECT_TRUE(Scene::isActive(first));
}

TEST_F(SceneHelpersTest, CopiesUnderAScaledParent)
{
    QQuickItem* parent = show("Item { width: 100; height: 100; scale: 2 }");
    // The copy's own scale of 0.5 cancels the parent's 2, so it keeps its size on screen.
    // InstantiateUIElement instead resets scale and position, and the copy grows with its parent.
    const Transform sameSize(TransformUtils::Instantiate(box("a"), parent));
    EXPECT_NEAR(sameSize.scale().x(), 0.5f, 1e-4);
    EXPECT_EQ(sameSize.localPosition(), Vec2(20, 0));

    const Transform element(TransformUtils::InstantiateUIElement(box("b"), parent));
    EXPECT_EQ(element.scale(), Vec2(1, 1));
    EXPECT_EQ(element.localPosition(), Vec2(0, 0));

    // With false the copy goes under the scene root but still lands where a child of `parent`
    // would be.
    QQuickItem* loose = TransformUtils::Instantiate(box("c"), parent, false);
    EXPECT_EQ(loose->parentItem(), Scene::root());
    EXPECT_EQ(Transform(loose).position(), sameSize.position());
    EXPECT_EQ(TransformUtils::Instantiate({}, parent), nullptr);
}

TEST_F(SceneHelpersTest, SmallComponentsPinStartAndSilence)
{
    // Set before the scene is shown, because ParticleEnableCheck acts on it at start.
    Storage::setVisualEffects(0);
    QQuickItem* screen = show(R"(Item {
        Item { objectName: "pinned"; x: 30; LockUIItem {} }
        Burst { objectName: "burst"; ParticleEnableCheck {} }
        StartEventInvoker { onStartEvent: x += 100 }
    })");
    frames(3);
    EXPECT_EQ(screen->x(), 100);
    // The start event moves the screen by 100, and LockUIItem makes up for it: 30 - 100 = -70
    // keeps the item where it was on screen.
    EXPECT_EQ(Scene::findChild(screen, "pinned")->x(), -70);
    EXPECT_EQ(Scene::findChild(screen, "burst")->property("emitting"), false);
}

TEST_F(SceneHelpersTest, TheCurtainTellsOnlyOfAnimatedMoves)
{
    Curtain* curtain = Scene::require<Curtain>(show(R"(Item {
        Curtain { m_CurtainLeft: leftHalf; m_CurtainRight: rightHalf }
        Image { id: leftHalf }
        Image { id: rightHalf }
    })"));
    QString heard;
    curtain->OnOpen.add(curtain, [&] { heard += "open"; });
    curtain->OnClose.add(curtain, [&] { heard += "close"; });

    // Without animation the halves jump to their places and no listener is called, so `heard`
    // holds nothing until the animated closing has ended.
    curtain->OpenCurtain(false);
    EXPECT_EQ(Transform(curtain->m_CurtainRight).localPosition(), Vec2(1444, 0));
    curtain->CloseCurtain(true);
    step(0.5);
    EXPECT_NEAR(curtain->m_CurtainLeft->color().alphaF(), 0.5, 0.05);
    EXPECT_EQ(heard, "");
    // Brings the closing to 1.1 seconds in all, just past its end; at 0.5 seconds it was halfway,
    // with the colour at half alpha.
    step(0.6);
    EXPECT_EQ(Transform(curtain->m_CurtainLeft).localPosition(), Vec2(-481, 0));
    EXPECT_EQ(heard, "close");
}

TEST_F(SceneHelpersTest, ACameraPictureCoversItsTargetInProportion)
{
    const QSizeF target(300, 400);
    EXPECT_EQ(CameraUtils::AdaptiveLH(target, 800, 400, 0), QSizeF(800, 400));
    // The larger of the two ratios is used so that the target is covered: 300/400 = 0.75 beats
    // 400/800 = 0.5, giving 300 by 600.
    EXPECT_EQ(CameraUtils::AdaptiveLH(target, 400, 800, 180), QSizeF(300, 600));
    // A quarter turn swaps the target's sides to 400 by 300, and -270 degrees counts as one too.
    // Here both ratios are 0.625.
    EXPECT_EQ(CameraUtils::AdaptiveLH(target, 640, 480, 90), QSizeF(400, 300));
    EXPECT_EQ(CameraUtils::AdaptiveLH(target, 400, 800, -270), QSizeF(400, 800));

    Image* image = Scene::require<Image>(show("Image { width: 10; height: 10 }"));
    const Vec2 middle = Transform(image).position();
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    // The 64 by 48 frame grows by 6.25 to cover the turned target. The resize must keep the
    // image's centre, not its corner, in place.
    CameraUtils::SetCameraTexture(target, Sprite::fromImage(frame), image, 90);
    EXPECT_EQ(image->size(), QSizeF(400, 300));
    EXPECT_EQ(Transform(image).position(), middle);
    EXPECT_EQ(Transform(image).rotation(), -90);
    EXPECT_EQ(Transform(image).scale(), Vec2(1, -1));
}

} // namespace
