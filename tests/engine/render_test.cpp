/*
 * Draws small scenes into an offscreen window of 540 by 960 pixels and checks the pixels, the
 * counts that draw() returns and the bytes the renderer holds. RenderTest puts up the window, the
 * renderer and a camera with a blue background; a test adds models, sprites or UI images, draws,
 * and reads a screenshot back. Other tests drive PictureCache, the rasterizer, MeshBuilder and the
 * texture decoder directly. A canvas unit is 0.75 of a pixel here, so a badge of 60 units covers
 * 45 pixels. Where pictures are made on workers, order matters: the first frame waits for its
 * pictures, while a later one may show a draft.
 */
#include "engine/render.hpp"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "engine/render/picture_cache.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui.hpp"
#include "platform/desktop/window.hpp"
#include "platform/fatal_error.hpp"
#include "support/world_test.hpp"

namespace {

using namespace engine;
using platform::desktop::Window;

const Color kRed = rgb(0xFF0000), kGreen = rgb(0x00FF00), kBlue = rgb(0x0000FF);

struct RenderTest : test::WorldTest {
  // Members are destroyed in reverse, so the renderer goes while the window is still there. Keep
  // the window first.
  Window window{Window::Kind::Offscreen, platform::desktop::WindowSize{540, 960}};
  Renderer renderer;
  Object& stage = Object::create("Stage");
  Camera& camera = stage.addChild("Camera", {0, 0, -10}).add<Camera>();

  RenderTest() { camera.background = kBlue; }

  // Draws a fresh frame and returns the color at a world point. worldToScreen counts y from the
  // bottom and the bitmap from the top, hence the subtraction; a point on the very bottom edge
  // would fall one row outside.
  Color seenAt(Vec3 world) {
    renderer.draw();
    const Vec3 pixel = camera.worldToScreen(world);
    return renderer.screenshot().pixel(int(pixel.x), Screen::height() - int(pixel.y));
  }

  static MeshPtr ball(Color color) {
    MeshBuilder model;
    model.sphere(1, color).glowing();
    return model.build();
  }
};

TEST_F(RenderTest, NearerMeshesHideFartherOnesInOneDrawCall) {
  // The camera stands at z = -10 and looks along +z, so the ball at z = 4 is behind the one at 0,
  // and the one at -20 is out of view.
  addModel(stage, "far", ball(kRed), {0, 0, 4});
  Object& near = addModel(stage, "near", ball(kGreen)).object();
  addModel(stage, "behind the camera", ball(kRed), {0, 0, -20});
  EXPECT_EQ(seenAt({0, 0, 0}), kGreen);
  EXPECT_EQ(seenAt({0, 3, 0}), kBlue);
  EXPECT_EQ(renderer.draw().drawCalls, 1);
  // Two balls' worth, not three: the one behind the camera is left out.
  EXPECT_EQ(renderer.draw().triangles, 2 * ball(kRed)->triangleCount());

  // With the near ball on layer 3 and the camera seeing layer 0 alone, the red ball behind it
  // comes into sight.
  near.layer = 3;
  camera.layers = layerBit(0);
  EXPECT_EQ(seenAt({0, 0, 0}), kRed);
}

TEST_F(RenderTest, SpritesGoBySortingOrderAndStayInsideTheirMask) {
  camera.orthographic = true;
  const SpritePtr white = makeSprite(makeTexture(Bitmap(4, 4, kWhite)));
  // This sprite is farther away, at z = 5, yet must win over the one at z = 0 because its sorting
  // order is higher.
  auto& top = stage.addChild("top", {0, 0, 5}).add<SpriteRenderer>(white, Vec2(4));
  top.color = kRed;
  top.sortingOrder = 1;
  stage.addChild("bottom").add<SpriteRenderer>(white, Vec2(4)).color = kGreen;
  EXPECT_EQ(seenAt({-1, 0, 0}), kRed);

  // The mask is 1 wide around x = 1, so it lets the red sprite through from 0.5 to 1.5. At x = -1
  // the masked sprite vanishes and the green one shows.
  auto& mask = stage.addChild("mask", {1, 0, 0}).add<SpriteMask>();
  mask.sprite = white;
  mask.size = Vec2(1);
  mask.frontOrder = 1;
  top.masked = true;
  EXPECT_EQ(seenAt({1, 0, 0}), kRed);
  EXPECT_EQ(seenAt({-1, 0, 0}), kGreen);
}

TEST_F(RenderTest, OnlyAnOpaqueScreenSparesWhatIsBehindIt) {
  addModel(stage, "ball", ball(kGreen));
  ui::Image& cover = ui::image(ui::addCanvas(nullptr, "Canvas", 100).object(), "cover", "", ui::stretch(), kRed);
  // The two triangles are the cover's own rectangle; the ball, wholly hidden, must cost nothing.
  // At half alpha it has to be drawn again, or the blend below would lack its green.
  EXPECT_EQ(renderer.draw().triangles, 2);
  cover.alpha = 0.5f;
  EXPECT_LT(glm::distance(seenAt({0, 0, 0}), Color(0.5f, 0.5f, 0, 1)), 0.01f);
}

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

/// Names that pile marks on a letter, or have nothing else.
const std::string kPiledNames[] = {
    "ก" + repeated("\u0e48", 47), "ก" + repeated("\u0e38", 47),           "ส" + repeated("\u0e34\u0e49", 20) + "วัสดี",
    repeated("\u0301", 2000),     "Zoë" + repeated("\u0301\u0316", 1000), repeated("a\u0301\u0316", 1000),
};

struct LabelInk : RenderTest {
  ui::Label& label = ui::label(ui::addCanvas(nullptr, "Canvas", 100).object(), "Name", "", {.size = 40},
                               ui::at(ui::kCenter, {0, 0}, {400, 80}));

  /// The pixels where the label drew, from the top left.
  Rect inked() {
    renderer.draw();
    const Bitmap shot = renderer.screenshot();
    // The corners start inverted, so the first inked pixel sets both. With no ink they stay that
    // way, which the caller has to catch with empty().
    glm::ivec2 low(shot.width, shot.height), high(-1);
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (shot.pixel(x, y) == kBlue) continue;
        low = glm::min(low, {x, y});
        // The high corner is exclusive: a lone pixel at (3, 5) gives the rectangle from (3, 5) to
        // (4, 6).
        high = glm::max(high, {x + 1, y + 1});
      }
    }
    return Rect::between(low, high);
  }
};

TEST_F(LabelInk, StaysInsideItsRectangleHoweverHighItsMarksPile) {
  // screenRect() counts y from the bottom and inked() from the top, so the box is turned over
  // first: a box from y = 100 to 160 becomes 800 to 860.
  const Rect box = label.screenRect();
  const Rect room =
      Rect::between({box.x, float(Screen::height()) - box.high().y}, {box.high().x, float(Screen::height()) - box.y});
  for (const std::string& name : kPiledNames) {
    label.text = name;
    const Rect ink = inked();
    // A label that drew nothing would have no meaningful bounds to compare, so it has to fail
    // here.
    ASSERT_FALSE(ink.empty()) << name;
    EXPECT_GE(ink.x, room.x) << name;
    EXPECT_GE(ink.y, room.y) << name;
    EXPECT_LE(ink.high().x, room.high().x) << name;
    EXPECT_LE(ink.high().y, room.high().y) << name;
  }
}

TEST_F(LabelInk, CostsNoMoreThanItsRectangleFullOfLetters) {
  // Far more narrow letters than fit, so the count is that of a full rectangle and serves as the
  // ceiling for the piled names.
  label.text = std::string(2000, 'i');
  const int full = renderer.draw().triangles;
  for (const std::string& name : kPiledNames) {
    label.text = name;
    EXPECT_LE(renderer.draw().triangles, full) << name;
  }
}

// The pictures are made on workers; these also run under the thread sanitizer.
using PictureThreads = RenderTest;

// Red on the left half and transparent on the right. Stretched over the 540 pixel screen, its edge
// falls at x = 270, so a sharp picture is red at 268 and shows the background at 271; a draft
// blurs that edge.
SpritePtr halves() {
  return makeSprite("halves", R"(<svg width="720" height="1280"><rect width="360" height="1280" fill="#f00"/></svg>)");
}

// The channels are packed into one number for the hex fill: green gives 255 << 8, written as
// 00ff00. The casts cut fractions off, which loses nothing for channels of 0 or 1, as used here.
SpritePtr square(int side, Color color) {
  return makeSprite(
      "square", fmt::format(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="#{1:06x}"/></svg>)",
                            side, (int(color.r * 255) << 16) | (int(color.g * 255) << 8) | int(color.b * 255)));
}

TEST_F(PictureThreads, TheFirstFrameIsSharpHoweverLargeItsPictures) {
  ui::Canvas& canvas = ui::addCanvas(nullptr, "Canvas", 100);
  ui::image(canvas.object(), "picture", "", ui::stretch()).sprite = halves();
  ui::image(canvas.object(), "badge", "", ui::at(ui::kCenter, {0, 0}, {60, 60})).sprite = square(60, kGreen);
  EXPECT_EQ(renderer.draw().drafts, 0);
  const Bitmap shot = renderer.screenshot();
  // Row 400 lies above the badge, which covers about 45 pixels around (270, 480), so these two
  // pixels show the picture alone.
  EXPECT_EQ(shot.pixel(268, 400), kRed);
  EXPECT_EQ(shot.pixel(271, 400), kBlue);
  EXPECT_EQ(shot.pixel(270, 480), kGreen);
}

/// As the game starts: the renderer goes through its first frame while the driver loads, before there is a context,
/// and the window opens after.
struct RehearsedStart : test::WorldTest {
  // Empty until open(), but declared before the renderer so that, once open, it outlives it.
  // open() moves the system into the window and so can be called only once.
  std::optional<Window> window;
  Renderer renderer;
  std::unique_ptr<Window::System> system = std::make_unique<Window::System>(Window::Kind::Offscreen);

  void open() { window.emplace(std::move(system), platform::desktop::WindowSize{540, 960}); }
};

TEST_F(RehearsedStart, TheFirstFrameIsDrawnSharpFromThePicturesBegunBeforeTheWindowOpened) {
  Object& stage = Object::create("Stage");
  stage.addChild("Camera", {0, 0, -10}).add<Camera>().background = kBlue;
  ui::Canvas& canvas = ui::addCanvas(nullptr, "Canvas", 100);
  ui::image(canvas.object(), "picture", "", ui::stretch()).sprite = halves();
  ui::image(canvas.object(), "badge", "", ui::at(ui::kCenter, {0, 0}, {60, 60})).sprite = square(60, kGreen);
  ui::label(canvas.object(), "title", "Pourhouse", {.size = 40, .color = kGreen},
            ui::at(ui::kTop, {0, -100}, {400, 60}));
  // The whole scene has to stand before this call, since rehearse() can begin pictures only for
  // what it finds. The context comes after it, with open().
  renderer.rehearse();
  open();
  EXPECT_EQ(renderer.draw().drafts, 0);
  const Bitmap shot = renderer.screenshot();
  EXPECT_EQ(shot.pixel(268, 400), kRed);
  EXPECT_EQ(shot.pixel(271, 400), kBlue);
  EXPECT_EQ(shot.pixel(270, 480), kGreen);
  // Counts pure green in 30 rows of 200 pixels. Softened glyph edges do not count, so the bar is
  // 300 of the 6000.
  int inked = 0;
  for (int y = 60; y < 90; ++y) {
    for (int x = 170; x < 370; ++x) inked += shot.pixel(x, y) == kGreen;
  }
  EXPECT_GT(inked, 300) << "the title, whose glyphs are made once there is a context";
}

TEST_F(RehearsedStart, ARendererThatNeverDrewGoesWithoutAContext) {
  // The window is never opened. What is tested is the teardown, where the renderer goes with a
  // picture begun and no context to release anything in.
  ui::image(ui::addCanvas(nullptr, "Canvas", 100).object(), "picture", "", ui::stretch()).sprite = halves();
  renderer.rehearse();
}

TEST_F(PictureThreads, ALargeSpriteShownUnannouncedIsSharpAFixedNumberOfFramesAfterItsDraft) {
  ui::Canvas& canvas = ui::addCanvas(nullptr, "Canvas", 100);
  ui::image(canvas.object(), "badge", "", ui::at(ui::kCenter, {0, 0}, {60, 60})).sprite = square(60, kGreen);
  // Uses up the first frame, which would wait for all its pictures. The large one then arrives in
  // a later frame, where a draft may stand in.
  renderer.draw();
  // Four times the screen, which is more than any frame affords.
  ui::Image& picture = ui::image(canvas.object(), "picture", "", ui::at(ui::kCenter, {0, 0}, {2880, 5120}));
  picture.sprite = halves();
  // Puts the picture behind the badge, so that the middle of the screen stays green.
  picture.object().setSiblingIndex(0);
  std::vector<int> drafts;
  std::vector<Bitmap> shots;
  for (int frame = 0; frame < 6; ++frame) {
    drafts.push_back(renderer.draw().drafts);
    shots.push_back(renderer.screenshot());
  }
  // The number of draft frames is exact, not a limit: it must not depend on how fast the workers
  // are.
  EXPECT_EQ(drafts, (std::vector<int>{1, 1, 1, 1, 0, 0}));
  // Each shot is the frame as it was shown: the draft's edge is soft.
  EXPECT_NE(shots[0].pixel(269, 400), kRed);
  EXPECT_EQ(shots[5].pixel(268, 400), kRed);
  EXPECT_EQ(shots[5].pixel(271, 400), kBlue);
  EXPECT_EQ(shots[5].pixel(270, 480), kGreen);
}

TEST_F(PictureThreads, AScreenAboutToOpenIsMadeAheadAndOpensSharp) {
  ui::Canvas& canvas = ui::addCanvas(nullptr, "Canvas", 100);
  ui::image(canvas.object(), "badge", "", ui::at(ui::kCenter, {0, 0}, {60, 60})).sprite = square(60, kGreen);
  renderer.draw();
  // A screen of its own, and a world-space part that a camera of its own, switched off as yet, would see.
  ui::Image& picture = ui::image(canvas.object(), "screen", "", ui::stretch());
  picture.sprite = halves();
  Object& screen = picture.object();
  screen.setSiblingIndex(0);
  Object& room = Object::create("Room");
  Camera& eye = room.addChild("Eye", {0, 0, -10}).add<Camera>();
  eye.orthographic = true;
  eye.order = 1;
  eye.layers = layerBit(3);
  // The main camera must not see the wall on layer 3; only the second camera does, and it is
  // hidden along with its room.
  camera.layers = layerBit(0);
  Object& wall = room.addChild("Wall");
  wall.layer = 3;
  wall.add<SpriteRenderer>(square(900, kGreen), Vec2(8));
  for (Object* later : {&screen, &room}) {
    // Hidden first, then announced: the pictures must be made although no frame shows them, and
    // the frames until then must need no draft either.
    later->hide();
    prepareToShow(*later);
  }
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(renderer.draw().drafts, 0);
  screen.show();
  room.show();
  EXPECT_EQ(renderer.draw().drafts, 0);
  const Bitmap shot = renderer.screenshot();
  EXPECT_EQ(shot.pixel(100, 100), kRed);
  EXPECT_EQ(shot.pixel(271, 480), kGreen);
}

/// A screen's picture whose bands, where they meet, differ from the whole picture within rounding: a gradient and
/// translucent circles across them, in a view that is not the picture's size.
SpritePtr crossingBands() {
  std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" viewBox="0 0 360 640">
      <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="640" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#150c3a"/><stop offset="1" stop-color="#e0408f"/></linearGradient></defs>
      <rect width="360" height="640" fill="url(#g)"/>)svg";
  // The steps spread the circles over the whole height and keep them different. For i = 10 the
  // center is (370 % 360, 275) = (10, 275) and the radius 40 + 90 % 70 = 60, written as 60.3; the
  // last center is at y = 626 of 640.
  for (int i = 0; i < 24; ++i) {
    svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}.3" fill="#ffda2f" opacity="0.5"/>)", 37 * i % 360, 27 * i + 5,
                       40 + 9 * i % 70);
  }
  return makeSprite("crossing", svg + "</svg>");
}

TEST_F(PictureThreads, APictureHasTheSamePixelsWhoeverMakesItAndHoweverSoonItIsTakenUp) {
  ui::Canvas& canvas = ui::addCanvas(nullptr, "Canvas", 100);
  ui::image(canvas.object(), "badge", "", ui::at(ui::kCenter, {0, 0}, {60, 60})).sprite = square(60, kGreen);
  renderer.draw();  // So that the pictures below do not open a first frame.
  // A new sprite each time, which is made anew.
  const auto shown = [&](bool announced, int framesAhead) {
    ui::Image& picture = ui::image(canvas.object(), "picture", "", ui::stretch());
    picture.sprite = crossingBands();
    if (announced) {
      // An announced picture stays hidden while the workers are on it. The frames ahead, each with
      // a 10 ms sleep, decide how far they get before it is shown.
      picture.object().hide();
      prepareToShow(picture.object());
    }
    for (int frame = 0; frame < framesAhead; ++frame) {
      renderer.draw();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    picture.object().show();
    EXPECT_EQ(renderer.draw().drafts, 0);
    Bitmap shot = renderer.screenshot();
    // destroy() takes effect in the next frame; without that frame the old picture would still be
    // there in the next round.
    picture.object().destroy();
    frame();
    return shot;
  };
  const Bitmap unannounced = shown(false, 0);
  // The bytes are compared without tolerance. As bands differ from the whole picture by rounding,
  // this holds only if each route cuts the picture into the same bands.
  EXPECT_TRUE(unannounced.pixels == shown(true, 1).pixels) << "taken up unfinished";
  EXPECT_TRUE(unannounced.pixels == shown(true, 30).pixels) << "made ahead";
}

TEST_F(PictureThreads, OfAPictureMadeAheadOnlyWhatIsUnfinishedWhenItIsTakenUpIsMadeAgain) {
  PictureCache pictures([] {});
  double seconds = 0;
  const auto frame = [&](const SpritePtr& sprite, bool announce) {
    // One whole frame of the cache, in the order it expects: begin, ask for the sprite, finish the
    // jobs, end. The ahead flag is set only around the request, which makes it an announcement
    // rather than a use. This lambda hides the fixture's own frame().
    pictures.beginFrame(seconds += 1.0 / 60, false, {540, 960});
    pictures.ahead = announce;
    const Picture picture = pictures.sprite(sprite, 1, false);
    pictures.ahead = false;
    pictures.finishJobs();
    pictures.endFrame();
    return picture;
  };
  // bandsMade() only counts up, so each step takes the difference from a fresh reading. This first
  // picture, made within its frame, tells how many bands one takes.
  std::size_t before = pictures.bandsMade();
  EXPECT_FALSE(frame(crossingBands(), false).draft);
  const std::size_t bands = pictures.bandsMade() - before;
  ASSERT_GT(bands, 4u) << "the picture is made in bands";

  const SpritePtr madeAhead = crossingBands();
  before = pictures.bandsMade();
  frame(madeAhead, true);
  // Waits for the workers for up to 1000 times 10 ms, but goes on as soon as the last band is
  // counted.
  for (int wait = 0; wait < 1000 && pictures.bandsMade() - before < bands; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(pictures.bandsMade() - before, bands) << "the workers that yield finish it";
  // Everything was finished in advance, so taking the picture up must add nothing to the count.
  EXPECT_FALSE(frame(madeAhead, false).draft);
  EXPECT_EQ(pictures.bandsMade() - before, bands) << "no band is made again";

  // Taken up at once, it is cut as before, and only the bands that the two workers which yield had begun may be made
  // twice.
  const SpritePtr takenUpAtOnce = crossingBands();
  before = pictures.bandsMade();
  frame(takenUpAtOnce, true);
  EXPECT_FALSE(frame(takenUpAtOnce, false).draft);
  EXPECT_GE(pictures.bandsMade() - before, bands);
  EXPECT_LE(pictures.bandsMade() - before, bands + 2);
}

TEST_F(PictureThreads, APictureMadeAheadForTheNextFrameBeforeThereIsAContextIsMadeOnlyOnce) {
  PictureCache pictures([] {});
  const SpritePtr prepared = crossingBands();
  pictures.ahead = pictures.aheadAtOnce = true;
  // There can be no texture without a context, so 0 comes back while the picture itself is begun.
  EXPECT_EQ(pictures.sprite(prepared, 1, false).texture, 0u);
  pictures.ahead = pictures.aheadAtOnce = false;

  pictures.attachContext();
  double seconds = 0;
  const auto madeIn = [&](const SpritePtr& sprite) {
    // Counts the bands made from here until 50 ms after the frame, so that a band which a worker
    // was still busy with when the frame ended is counted too.
    const std::size_t before = pictures.bandsMade();
    pictures.beginFrame(seconds += 1.0 / 60, true, {540, 960});
    const Picture picture = pictures.sprite(sprite, 1, false);
    EXPECT_FALSE(picture.draft);
    EXPECT_NE(picture.texture, 0u);
    pictures.finishJobs();
    pictures.endFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return pictures.bandsMade() - before;
  };
  const std::size_t takenUp = pictures.bandsMade() + madeIn(prepared);
  const std::size_t plain = madeIn(crossingBands());
  ASSERT_GT(plain, 4u) << "the picture is made in bands";
  EXPECT_EQ(takenUp, plain) << "no band is made twice";
}

TEST_F(PictureThreads, AFrameWithMoreSpritesThanTheAtlasHoldsDrawsEachInItsPlace) {
  ui::Canvas& canvas = ui::addCanvas(nullptr, "Canvas", 100);
  const Color colors[] = {kRed, kGreen, rgb(0xFFFF00), rgb(0xFF00FF), rgb(0x00FFFF)};
  // Forty different sprites of 100 pixels, each made finer than that: the atlas fills up while some are being made.
  const auto place = [](int i) { return Vec2(-288 + 144 * (i % 5), -525 + 150 * (i / 5)); };
  // The sides run from 133 to 172, so that no two tiles can share a picture although the five
  // colors repeat.
  for (int i = 0; i < 40; ++i) {
    ui::image(canvas.object(), "tile", "", ui::at(ui::kCenter, place(i), {133, 133})).sprite =
        square(133 + i, colors[i % 5]);
  }
  // No draw() comes before this, so the screenshot has to bring about the frame itself.
  const Bitmap shot = renderer.screenshot();
  for (int i = 0; i < 40; ++i) {
    // Canvas y points up and bitmap y down, so y is negated before scaling. Tile 7 is at (0,
    // -375), which is the pixel (270, 761), and has the color of index 2.
    const Vec2 pixel = Vec2(270, 480) + Vec2(place(i).x, -place(i).y) * 0.75f;
    EXPECT_EQ(shot.pixel(int(pixel.x), int(pixel.y)), colors[i % 5]) << "tile " << i;
  }
}

TEST_F(PictureThreads, TheRendererCanGoWhileItsWorkersAreStillMakingPictures) {
  ui::image(ui::addCanvas(nullptr, "Canvas", 100).object(), "picture", "", ui::stretch()).sprite = square(2000, kRed);
  // Nothing is checked after this: the test passes if the fixture's teardown comes to an end.
  renderer.draw();
}

// What a world no longer shows goes after a stretch of game time, however few of its frames are drawn.
TEST_F(RenderTest, TexturesAndTheMultisampledFramebufferGoWhenNothingHasShownThemForAWhile) {
  const std::size_t screenBytes = 540 * 960 * 4, smoothBytes = screenBytes * 2 * 4, atlasBytes = 1024 * 1024 * 4;
  ui::Image& picture = ui::image(ui::addCanvas(nullptr, "Canvas", 100).object(), "picture", "", ui::stretch());
  picture.sprite =
      makeSprite("red", R"(<svg width="720" height="1280"><rect width="720" height="1280" fill="#f00"/></svg>)");
  picture.color.a = 0.5f;  // So that the ball is drawn too.
  Object& model = addModel(stage, "ball", ball(kGreen)).object();
  const auto drawFor = [this](int seconds) {
    for (int second = 0; second < seconds; ++second) {
      // One drawn frame for each second of game time, so anything that counted frames instead of
      // time would be let go far too late.
      run(1);
      renderer.draw();
    }
    return renderer.heldBytes();
  };
  const std::size_t shown = drawFor(20);
  // The last term is a lower bound for the picture's own texture, a little less than a full
  // screen.
  EXPECT_GT(shown, atlasBytes + screenBytes + smoothBytes + 540 * 900 * 4);

  model.hide();
  EXPECT_EQ(drawFor(1), shown);
  // The multisampled framebuffer outlasts one second without the ball and is gone after three.
  EXPECT_EQ(drawFor(2), shown - smoothBytes);
  picture.object().hide();
  EXPECT_EQ(drawFor(8), shown - smoothBytes);
  // The picture's texture is still held 8 seconds after it was hidden and gone after 12. The atlas
  // and the screen's own buffer stay.
  EXPECT_EQ(drawFor(4), atlasBytes + screenBytes);

  picture.object().show();
  model.show();
  EXPECT_LT(glm::distance(seenAt({0, 0, 0}), Color(0.5f, 0.5f, 0, 1)), 0.01f);
  EXPECT_GE(renderer.heldBytes(), shown);

  // A new world counts its time from 0 again, and what the last one showed still goes.
  restart();
  // 11 seconds in the new world must be enough. A time of last use kept from the old world, where
  // the clock stood much higher, would hold the textures longer.
  EXPECT_EQ(drawFor(11), atlasBytes + screenBytes);
}

TEST_F(RenderTest, TheAtlasGrowsOnlyForWhatOneScreenShows) {
  Object& canvas = ui::addCanvas(nullptr, "Canvas", 100).object();
  const auto add = [&](int number) {
    // 200 pixels across, which 25 fill.
    ui::Image& tile = ui::image(canvas, "tile", "", ui::at({0, 0}, Vec2(267)));
    tile.sprite =
        makeSprite(fmt::format("tile{}", number),
                   fmt::format(R"(<svg width="267" height="267"><circle r="{}" fill="#f00"/></svg>)", number));
    return &tile.object();
  };
  renderer.draw();
  const std::size_t empty = renderer.heldBytes();
  // 60 tiles are more than two atlases could hold, but each is destroyed before the next comes, so
  // the room must be used again and the bytes stay the same. The radius differs, so each tile is a
  // new picture.
  for (int number = 1; number <= 60; ++number) {
    Object* tile = add(number);
    renderer.draw();
    tile->destroy();
    frame();
  }
  EXPECT_EQ(renderer.heldBytes(), empty) << "one tile at a time";

  for (int number = 1; number <= 30; ++number) add(number);
  renderer.draw();
  renderer.screenshot();  // Without drafts.
  // 25 tiles fill the atlas and 30 are shown at once, so it must grow, and by no more than its
  // first size.
  EXPECT_EQ(renderer.heldBytes(), empty + 1024 * 1024 * 4) << "30 tiles in one frame";
}

TEST_F(RenderTest, APictureMadeInBandsIsTheWholePicture) {
  // Gradients and curves that cross the bands' edges, in a view that is not the picture's size.
  const SpritePtr sprite = makeSprite("bands", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="160"
      viewBox="0,0 360 640"><defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="640" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#150c3a"/><stop offset="1" stop-color="#e0408f"/></linearGradient></defs>
      <rect width="360" height="640" fill="url(#g)"/><circle cx="180" cy="300" r="211.3" fill="#ffda2f" opacity="0.6"/>
      </svg>)svg");
  ASSERT_TRUE(rasterizesInBands(*sprite));
  const float scale = 3.37f;
  const Bitmap whole = rasterize(*sprite, scale);
  for (const int rows : {1, 7, 128}) {
    std::vector<std::uint8_t> joined;
    for (int first = 0; first < whole.height; first += rows) {
      // The last band is cut to what is left: 540 rows in bands of 128 make four full ones and one
      // of 28. Asking for more would run past the picture.
      const Bitmap band = rasterizeRows(*sprite, scale, first, std::min(rows, whole.height - first));
      joined.insert(joined.end(), band.pixels.begin(), band.pixels.end());
    }
    ASSERT_EQ(joined.size(), whole.pixels.size());
    int worst = 0;
    // Indexing both is sound only after the size check above. The bytes become int before the
    // subtraction, so a negative difference does not wrap.
    for (std::size_t i = 0; i < joined.size(); ++i) worst = std::max(worst, std::abs(joined[i] - whole.pixels[i]));
    EXPECT_LE(worst, 3) << rows << " rows a band";  // Edges are covered to within rounding.
  }
  EXPECT_FALSE(rasterizesInBands(*makeSprite("shares", R"(<svg width="9" height="9" viewBox="0 0 9 9">
      <rect width="100%" height="50%"/></svg>)")));
}

// Pictures share the atlas, and one that is emptied without growing still holds what earlier ones left. A sprite drawn
// smaller than its picture, in a multisampled pass, shows the same edge beside them as beside nothing.
TEST_F(RenderTest, ASpritesEdgeShowsOnlyThatSpriteWhateverTheAtlasHeldBefore) {
  addModel(stage, "ball", ball(kGreen), {0, -3, 0});  // A solid face, so that the pass is multisampled.
  // A bubble that grows has its picture made for the size at which it ends.
  auto& bubbles =
      stage.addChild("bubbles", {0, 0.5f, 0})
          .add<ParticleSystem>(ParticleSettings{
              .sprite = makeSprite(
                  "dot", R"(<svg width="9" height="9"><circle cx="4.5" cy="4.5" r="4.5" fill="#fff"/></svg>)"),
              .lifetime = 1000,
              .speed = 0,
              .size = 0.2f,
              .endScale = 4,
              .fadeOut = 0});
  // Emits one bubble and cuts out the 40 by 40 pixels from (250, 418), which puts the bubble's
  // middle at (20, 20).
  const auto bubbleSeen = [&] {
    bubbles.emit(1);
    renderer.draw();
    const Bitmap shot = renderer.screenshot();
    Bitmap around(40, 40);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) around.setPixel(x, y, shot.pixel(250 + x, 418 + y));
    }
    return around;
  };
  const Bitmap onAFreshAtlas = bubbleSeen();
  ASSERT_EQ(onAFreshAtlas.pixel(20, 20), kWhite);

  // Opaque tiles, one a frame, until the atlas is full and is emptied without growing.
  bubbles.object().hide();
  Object& canvas = ui::addCanvas(nullptr, "Canvas", 100).object();
  const std::size_t held = renderer.heldBytes();
  // 25 tiles of this size fill the atlas, so 26 in turn force it to be emptied. Their dark, opaque
  // pixels are what would show at the bubble's edge if any were left beside its picture.
  for (int number = 1; number <= 26; ++number) {
    ui::Image& tile = ui::image(canvas, "tile", "", ui::at({0, 0}, Vec2(267)));
    tile.sprite = makeSprite(fmt::format("tile{}", number),
                             R"(<svg width="267" height="267"><rect width="267" height="267" fill="#321"/></svg>)");
    renderer.draw();
    tile.object().destroy();
    frame();
  }
  ASSERT_EQ(renderer.heldBytes(), held) << "the atlas has not grown";
  bubbles.object().show();
  const Bitmap afterOthers = bubbleSeen();

  std::vector<std::string> differing;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Compares in whole steps of 0 to 255 and gathers the differing pixels, so that a failure
      // lists them all.
      const glm::ivec4 fresh = onAFreshAtlas.pixel(x, y) * 255.f, after = afterOthers.pixel(x, y) * 255.f;
      if (fresh != after) differing.push_back(fmt::format("({}, {}): {} for {}", x, y, after.b, fresh.b));
    }
  }
  EXPECT_THAT(differing, testing::IsEmpty());
}

TEST_F(RenderTest, AMissingShaderOrSpriteEndsTheGame) {
  EXPECT_THROW(loadSprite("no/such"), platform::FatalError);
  // A missing sprite fails when it is loaded, a missing shader only when something is drawn with
  // it.
  addModel(stage, "ball", ball(kGreen)).material = makeMaterial("no_such");
  EXPECT_THROW(renderer.draw(), platform::FatalError);
}

// Summed over a closed surface whose faces all look outward, these signed cones are its volume.
float volumeOf(const Mesh& mesh) {
  float sum = 0;
  for (std::size_t i = 0; i < mesh.solid.size(); i += 3) {
    // For a closed surface the sum does not depend on the origin. Moving the corners by 1 keeps a
    // face that is missing from a plane through the origin from going unnoticed, as its cone would
    // have had no volume there.
    const auto corner = [&](int n) { return mesh.vertices[mesh.solid[i + n]].position + 1.f; };
    sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return sum;
}

// The expected volumes come from the formulas: the cone is pi * 1 * 3 / 3 = pi, the torus 2 * pi *
// pi * 2 * 0.25 = pi * pi. A face turned inward subtracts its cone, so a wrong winding shows as
// too small or negative a volume.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
  const std::pair<float, std::function<void(MeshBuilder&)>> cases[] = {
      {6,
       [](auto& m) {
         m.box({1, 2, 3}, kRed);
       }},
      {6,
       [](auto& m) {
         // The negative scale mirrors the box, which turns its faces inward unless their winding
         // is reversed too; the volume would then be about -6.
         m.roundedBox({1, 2, 3}, 0.05f, kRed).scaled({-1, 1, 1});
       }},
      {kPi, [](auto& m) { m.cone(1, 0, 3, kRed, 40); }},
      {4 * kPi / 3, [](auto& m) { m.sphere(1, kRed, 40, 30); }},
      {kPi * kPi, [](auto& m) { m.torus(2, 0.5f, kRed, 40, 30); }},
      {6,
       [](auto& m) {
         // An L of area 4 - 1 = 3, pulled 2 deep. Its inner corner fails a fill that takes the
         // outline for convex.
         m.prism({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2, kRed);
       }},
  };
  for (const auto& [volume, add] : cases) {
    MeshBuilder model;
    add(model);
    // The 2 percent cover the flat faces that stand in for round ones and the box's rounded edges.
    EXPECT_NEAR(volumeOf(*model.build()), volume, volume * 0.02f);
  }
}

TEST(Texture, DecodesWhatItEncodesAndRefusesTheRest) {
  Bitmap picture(3, 2, kRed);
  picture.setPixel(2, 1, kGreen);
  std::string png = encodePng(picture);
  ASSERT_TRUE(decodeTexture(png));
  EXPECT_EQ(decodeTexture(png)->pixels, picture.pixels);
  // A PNG opens with 33 bytes of signature and header, so 40 bytes look like a picture but have no
  // pixel data.
  EXPECT_FALSE(decodeTexture(png.substr(0, 40)));
  EXPECT_FALSE(decodeTexture("<svg width='9' height='9'/>"));
  EXPECT_FALSE(decodeTexture(encodePng(Bitmap(5000, 1))));
}

}  // namespace
