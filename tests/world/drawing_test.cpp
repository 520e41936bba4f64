// What really reaches the screen, drawn offscreen and read back.
#include <functional>

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/screen_cover.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "support/engine_test.h"
#include "world/models/mesh_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00), kBlue = Color::Hex(0x0000FF);
constexpr glm::ivec2 kScreen{160, 120};

// The camera stands 5 before the origin and looks along +z, so a smaller z is nearer to the eye.
// The helpers paint solid things with Finish::Glow, whose colours reach the screen unchanged
// without any light, so tests can compare them exactly.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { InputFeed::ScreenSize(kScreen); }
  // This body runs before the members are destroyed, so Graphics lets go of its resources while
  // the window still exists.
  ~DrawingTest() override { Graphics::Release(); }

  MeshRenderer* AddCube(Vec3 position, Color color) {
    return AddModel(root, "Cube", MakeMesh([color](MeshKit& kit) { kit.Paint(color, Finish::Glow).Box({}, Vec3(1)); }),
                    position);
  }
  MeshRenderer* AddPicture(Vec3 position, Sprite picture) {
    return AddModel(
        root, "Picture",
        MakeMesh([picture](MeshKit& kit) { kit.Paint(kWhite, Finish::Glow).Picture({}, Vec2(1), picture); }), position);
  }
  // A flat square facing the eye; glass when its colour is see-through.
  MeshRenderer* AddPanel(const char* name, Vec3 position, float size, Color color) {
    const Finish finish = color.a < 1 ? Finish::Glass : Finish::Glow;
    return AddModel(root, name, MakeMesh([=](MeshKit& kit) { kit.Paint(color, finish).Panel({}, Vec2(size)); }),
                    position);
  }
  // Behind everything, so that no sky shows.
  MeshRenderer* AddBackWall() { return AddPanel("Wall", {0, 0, 6}, 40, kBlue); }
  // `half` reaches from the centre to an edge, so 0.5 makes a card 1 wide.
  CanvasRenderer* AddCard(const char* name, Vec3 position, float half, Color color) {
    auto* card = root->AddChild(name, position)->Add<CanvasRenderer>(CanvasSpace::World);
    card->fill = [=](DrawList& list) { list.Add({.rect = {Vec2(-half), Vec2(half)}, .color = color}); };
    return card;
  }
  // With `change` before every frame: a point as the first, whole frame shows it, and as a frame shows it after 40 more
  // in which the eye stood still.
  std::pair<Color, Color> WholeThenStill(const std::function<void()>& change, Vec3 point) {
    change();
    const Color whole = Seen(point);
    for (int i = 0; i < 40; ++i) {
      change();
      Seen(point);
    }
    // Changes once more, so that the last frame also has something new to draw over what was kept.
    change();
    return {whole, Seen(point)};
  }
  // Steps and draws one frame, then reads the pixel at which the camera sees the point. The point
  // must lie in view, and whatever is nearest on the line to it gives the colour.
  Color Seen(Vec3 point) {
    Step();
    engine->Draw();
    const glm::ivec2 pixel(camera->WorldToScreen(point));
    // The camera counts rows from the bottom and the bitmap from the top, so row 0 is read as row
    // 119.
    return Graphics::ReadScreen().At(pixel.x, kScreen.y - 1 - pixel.y).ToColor();
  }

  Window window{{.size = kScreen, .offscreen = true}};
  // Must be declared before the camera, which is made as its child.
  Object* root = Object::Create("Scene");
  Camera* camera = root->AddChild("Camera", {0, 0, -5})->Add<Camera>();
};

TEST_F(DrawingTest, FollowsEveryChangeOfWhatItHasCached) {
  constexpr Vec3 kFirst{-1.5f, 1, 0}, kSecond{1.5f, -1, 0};
  Object* holder = root->AddChild("Holder");
  MeshRenderer* cube = AddCube(kFirst, kRed);
  cube->Owner()->SetParent(holder);
  EXPECT_EQ(Seen(kFirst), kRed);

  // Only the parent moves, by exactly the way from the first point to the second, so the cube must
  // follow without being touched itself.
  holder->SetPosition(kSecond - kFirst);
  EXPECT_EQ(Seen(kFirst), kBlack);
  EXPECT_EQ(Seen(kSecond), kRed);
  cube->SetMaterial(MakeMaterial({.color = kGreen, .recolor = true}));
  EXPECT_EQ(Seen(kSecond), kGreen);
  // Without a material of its own the cube shows the paint of its mesh again.
  cube->SetMaterial(nullptr);
  EXPECT_EQ(Seen(kSecond), kRed);

  holder->SetActive(false);
  EXPECT_EQ(Seen(kSecond), kBlack);
  AddCube(kFirst, kBlue);
  holder->SetActive(true);
  // Throws away everything cached in the middle of the scene's life. The next frame has to make
  // both the new cube and the one that was hidden from nothing.
  Graphics::Release();
  EXPECT_EQ(Seen(kFirst), kBlue);
  EXPECT_EQ(Seen(kSecond), kRed);
  holder->Destroy();
  EXPECT_EQ(Seen(kSecond), kBlack);
}

TEST_F(DrawingTest, AMeshThatNothingShowsLetsItsShapeGoAndMakesItAgainAlike) {
  int made = 0;
  const MeshPtr mesh = MakeMesh([&made](MeshKit& kit) {
    ++made;
    kit.Paint(kRed, Finish::Glow).Box({}, Vec3(1));
  });
  MeshRenderer* cube = AddModel(root, "Cube", mesh);
  EXPECT_EQ(Seen({}), kRed);
  // Compared with later counts instead of 1, so the test does not depend on how often the first
  // frame makes the shape.
  const int madeOnce = made;
  // Play steps the engine for 60 seconds, or 3600 frames, without drawing. A mesh that an active
  // object shows must keep its shape all that time.
  Play(60);
  EXPECT_EQ(Seen({}), kRed);
  EXPECT_EQ(made, madeOnce);

  const size_t corners = mesh->Shape().parts.at(0).vertices.size();
  cube->Owner()->SetActive(false);
  // The same minute with the cube inactive is what lets the shape go.
  Play(60);
  EXPECT_EQ(Seen({}), kBlack);
  cube->Owner()->SetActive(true);
  EXPECT_EQ(Seen({}), kRed);
  EXPECT_GT(made, madeOnce);
  // The remade shape must match the first, here by its number of vertices.
  EXPECT_EQ(mesh->Shape().parts.at(0).vertices.size(), corners);
}

TEST_F(DrawingTest, PicturesStillShowWhenTheAtlasIsFull) {
  // With the green one these are 25 pictures of 512, more than the atlas can hold.
  for (int i = 0; i < 24; ++i) AddPicture({0, 0, 1 + i}, Texture::From(Bitmap(512, 512, kBlue)));
  AddPicture({}, Texture::From(Bitmap(512, 512, kGreen)));
  EXPECT_EQ(Seen({}), kGreen);
  // Stats tell of the frame that Seen has just drawn. More than one call shows that the pictures
  // did not all fit into the atlas.
  EXPECT_GT(Graphics::Stats().drawCalls, 1);
}

TEST_F(DrawingTest, PicturesOfAnySizeTakeTheRoomBesideOthersAndThatOfPicturesThatAreGone) {
  // Fourteen of the largest fill the atlas in two rows of seven, but for a strip at its right and one below.
  std::vector<MeshRenderer*> first;
  for (int i = 0; i < 14; ++i) {
    first.push_back(AddPicture({0, 0, 1 + i * 0.5f}, Texture::From(Bitmap(512, 512, kBlue))));
  }
  // These go into the strips that are left over. A single draw call below shows that all 17
  // pictures share the atlas.
  for (const int size : {368, 320, 224}) AddPicture({0, 0, 9}, Texture::From(Bitmap(size, size, kBlue)));
  EXPECT_EQ(Seen({}), kBlue);
  EXPECT_EQ(Graphics::Stats().drawCalls, 1);

  // As many again fit only in the room of those that are gone.
  for (MeshRenderer* picture : first) picture->Owner()->Destroy();
  // With the green one these make 14, as many as were destroyed.
  for (int i = 0; i < 13; ++i) AddPicture({0, 0, 1 + i * 0.5f}, Texture::From(Bitmap(512, 512, kBlue)));
  AddPicture({}, Texture::From(Bitmap(512, 512, kGreen)));
  EXPECT_EQ(Seen({}), kGreen);
  EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

TEST_F(DrawingTest, ManyPicturesShareOneCallAndUnseenOnesAreNeverPainted) {
  for (int i = 0; i < 100; ++i) AddPicture({0, 0, i * 0.1f}, Texture::From(Bitmap(32, 32, kRed)));
  // Lies behind the eye, which stands at z -5. Its painter fails the test if it is ever run.
  AddPicture({0, 0, -9}, Texture::Lazy(1, 1, [] { return ADD_FAILURE() << "painted though unseen", Bitmap(); }));
  EXPECT_EQ(Seen({}), kRed);
  EXPECT_EQ(Graphics::Stats().drawCalls, 1);
  // The 100 pictures in view have two triangles each, so the one behind the eye adds none.
  EXPECT_EQ(Graphics::Stats().triangles, 200);
}

TEST_F(DrawingTest, BehindACoverItMakesWhatTheViewNeedsSoThatTheFirstFrameMakesNothing) {
  int made = 0;
  for (const float x : {-1.0f, 0.0f, 1.0f}) {
    AddPicture({x, 0, 0}, Texture::Lazy(8, 8, [&made] { return ++made, Bitmap(8, 8, kRed); }));
  }
  AddPicture({0, 0, -9}, Texture::Lazy(1, 1, [] { return ADD_FAILURE() << "painted though unseen", Bitmap(); }));
  // And the pictures of what the cover hides on the screen.
  const Sprite badge = Texture::Lazy(8, 8, [&made] { return ++made, Bitmap(8, 8, kRed); });
  root->Add<CanvasRenderer>()->fill = [badge](DrawList& list) {
    list.Add({.rect = {{}, {20, 20}}, .color = kWhite, .texture = badge});
  };
  auto* cover = root->AddChild("Cover")->Add<ScreenCover>(1);
  // Draws at least once before it asks, as the answer means nothing until a frame has seen this
  // scene. The limit of 10 keeps a failure from running forever.
  for (int frame = 0; frame == 0 || (frame < 10 && !Graphics::WorldPrepared()); ++frame) {
    Step();
    engine->Draw();
  }
  EXPECT_TRUE(Graphics::WorldPrepared());
  // Three pictures in the world and the badge on the canvas, each painted once.
  EXPECT_EQ(made, 4);

  cover->SetEnabled(false);
  EXPECT_EQ(Seen({}), kRed);
  // The first open frame may paint nothing more, as everything it shows was made behind the cover.
  EXPECT_EQ(made, 4);
}

TEST_F(DrawingTest, LeavesOutOnlyWhatAWallHidesWholly) {
  MeshRenderer* wall =
      AddModel(root, "Wall", MakeMesh([](MeshKit& kit) { kit.Paint(kRed, Finish::Glow).Panel({}, Vec2(3)); }));
  AddCube({0, 0, 2}, kBlue);
  EXPECT_EQ(Seen({}), kRed);
  // The wall's two triangles are all that is drawn; the cube behind it is left out.
  EXPECT_EQ(Graphics::Stats().triangles, 2);

  AddCube({2, 0, 2}, kGreen);
  // The edge of the wall is 1.5 from the middle at a distance of 5. At z 1.5, a distance of 6.5,
  // it hides up to 1.95, so a point at 2.3 can be seen past it.
  EXPECT_EQ(Seen({2.3f, 0, 1.5f}), kGreen);
  wall->SetMaterial(MakeMaterial({.color = kClear}));
  EXPECT_EQ(Seen({}), kBlue) << "glass hides nothing";
  wall->SetMaterial(nullptr);
  // A panel has one face, which now looks away from the eye.
  wall->Owner()->SetEulerAngles({0, 180, 0});
  EXPECT_EQ(Seen({}), kBlue) << "nor does the unseen back of a face";
}

TEST_F(DrawingTest, WhatHidesIsFollowedThoughItsPictureIsKeptWhileNothingChanges) {
  MeshRenderer* wall =
      AddModel(root, "Wall", MakeMesh([](MeshKit& kit) { kit.Paint(kRed, Finish::Glow).Panel({}, Vec2(3)); }));
  AddCube({0, 0, 2}, kBlue);
  // Nothing changes between the two frames, so the second can use what was kept from the first and
  // must leave out the same cube.
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(Seen({}), kRed);
    EXPECT_EQ(Graphics::Stats().triangles, 2);
  }
  wall->Owner()->SetPosition({5, 0, 0});
  EXPECT_EQ(Seen({}), kBlue);
  wall->Owner()->SetPosition({});
  EXPECT_EQ(Seen({}), kRed);
  wall->SetEnabled(false);
  EXPECT_EQ(Seen({}), kBlue);
  wall->SetEnabled(true);
  EXPECT_EQ(Seen({}), kRed);
  EXPECT_EQ(Graphics::Stats().triangles, 2);
  // Moves the eye instead of the wall: from z 1 the front of the cube at z 1.5 is still ahead, but
  // the wall at z 0 is behind.
  camera->Owner()->SetPosition({0, 0, 1});
  EXPECT_EQ(Seen({0, 0, 1.5f}), kBlue) << "the eye has passed the wall";
}

TEST_F(DrawingTest, WhatIsDrawnFirstIsCoveredByWhatStandsBeforeItAndKeepsItsPictures) {
  // A clear corner makes it a picture that is drawn after the solid things.
  Bitmap spotted(8, 8, kBlue);
  spotted.At(0, 0) = {};
  MeshRenderer* back = AddModel(root, "Back", MakeMesh([sign = Texture::From(std::move(spotted))](MeshKit& kit) {
                                  kit.Paint(kRed, Finish::Glow).Panel({}, Vec2(8));
                                  // Lifted by 0.01 towards the eye, so that it does not lie at the
                                  // same depth as the panel under it.
                                  kit.Paint(kWhite, Finish::Glow).Picture({2, 2, -0.01f}, Vec2(1), sign);
                                }),
                                {0, 0, 3});
  back->drawnFirst = true;
  AddCube({}, kGreen);
  // The cube is drawn later and stands nearer, so it covers the back.
  EXPECT_EQ(Seen({0, 0, -0.5f}), kGreen);
  EXPECT_EQ(Seen({-2, -2, 3}), kRed);
  EXPECT_EQ(Seen({2, 2, 2.99f}), kBlue);
  // Now the back stands before the cube. The cube is still drawn later, so only a depth kept from
  // the first drawing can hold it back.
  back->Owner()->SetPosition({0, 0, -3});
  EXPECT_EQ(Seen({0, 0, -3}), kRed) << "what it hides stays hidden";
}

TEST_F(DrawingTest, SmoothsTheWorldsEdgesWithSeveralSamplesAPixel) {
  // Tilted so that its edges cross pixels at a slant; upright edges could fall exactly between
  // pixels and leave nothing to blend.
  AddCube({}, kRed)->Owner()->SetEulerAngles({0, 0, 30});
  EXPECT_EQ(Seen({}), kRed);
  EXPECT_GT(Graphics::Stats().samples, 1);
  const Bitmap seen = Graphics::ReadScreen();
  const Color background = seen.At(0, 0).ToColor();
  int between = 0;
  for (int y = 0; y < kScreen.y; ++y) {
    for (int x = 0; x < kScreen.x; ++x) {
      const Color pixel = seen.At(x, y).ToColor();
      // Counts the pixels that are neither the cube nor the background, which only blending can
      // produce.
      between += pixel != kRed && pixel != background;
    }
  }
  EXPECT_GT(between, 20) << "a slanted edge blends into what lies behind it";
}

TEST_F(DrawingTest, ShowsNewPixelsOfATexture) {
  const Sprite screen = Texture::From(Bitmap(8, 8, kRed));
  AddPicture({}, screen);
  EXPECT_EQ(Seen({}), kRed);
  for (Color next : {kGreen, kBlue}) {
    // The sprite stays the same object and only its pixels change, so nothing else tells the
    // drawing that its copy is out of date.
    screen->SetPixels(Bitmap(8, 8, next));
    EXPECT_EQ(Seen({}), next);
  }
}

// While the eye stands still, what stands still comes from a picture kept of it, and only what moves is drawn over
// it; whatever changes shows in the very next frame.
TEST_F(DrawingTest, AStillViewKeepsAPictureOfWhatStandsStillAndShowsEveryChangeAtOnce) {
  constexpr Vec3 kCube{-1.5f, 1, 0}, kSign{1.5f, 1, 0}, kBehindGlass{0, -1, 0}, kElsewhere{-1.5f, -1, 0};
  MeshRenderer* cube = AddCube(kCube, kRed);
  const Sprite screen = Texture::From(Bitmap(8, 8, kRed));
  MeshRenderer* sign = AddPicture(kSign, screen);
  AddPanel("Glass", kBehindGlass - Vec3(0, 0, 1), 1.5f, kWhite.WithAlpha(0.5f));
  Object* walker = AddCube(kBehindGlass, kGreen)->Owner();
  // Still things in number, so that keeping them saves well over half of the triangles.
  for (int i = 0; i < 12; ++i) AddCube({i - 6.0f, 2.5f, 4}, kBlue);
  // The walker behind the glass moves in every frame.
  const auto frame = [&](Vec3 point) {
    // A step too small to alter the pixel that is read, yet enough to make the walker a moving
    // thing.
    walker->SetPosition(walker->Position() + Vec3(0, 0, 0.001f));
    return Seen(point);
  };
  // The first frame has no kept picture to draw from, so its colour and its count of triangles
  // serve as the measure for later ones.
  const Color throughGlass = frame(kBehindGlass);
  const int everything = Graphics::Stats().triangles;
  // Gives the view time to settle, so that the still things are kept before the checks.
  for (int i = 0; i < 40; ++i) frame({});
  EXPECT_EQ(frame(kCube), kRed);
  EXPECT_EQ(frame(kSign), kRed);
  EXPECT_EQ(frame(kBehindGlass), throughGlass) << "what moves behind still glass is seen through it";
  // Less than half of the first frame's triangles are left.
  EXPECT_LT(Graphics::Stats().triangles * 2, everything) << "what stands still comes from the kept picture";

  cube->SetMaterial(MakeMaterial({.color = kGreen, .recolor = true}));
  EXPECT_EQ(frame(kCube), kGreen);
  screen->SetPixels(Bitmap(8, 8, kBlue));
  EXPECT_EQ(frame(kSign), kBlue);
  cube->Owner()->SetPosition(kElsewhere);
  // The place it left must be cleared at once and not go on showing the kept cube.
  EXPECT_EQ(frame(kCube), kBlack);
  EXPECT_EQ(frame(kElsewhere), kGreen);
  for (int i = 0; i < 40; ++i) frame({});
  EXPECT_EQ(frame(kElsewhere), kGreen) << "kept again where it stands now";
  // A picture that changes in every frame, as a screen that plays.
  for (int i = 0; i < 8; ++i) {
    const Color next = i % 2 == 0 ? kGreen : kRed;
    // Green and red take turns, so showing the pixels of the frame before would fail each time.
    screen->SetPixels(Bitmap(8, 8, next));
    EXPECT_EQ(frame(kSign), next) << "frame " << i;
  }
  sign->SetEnabled(false);
  EXPECT_EQ(frame(kSign), kBlack);
  // The glass and the walker were not touched by all these changes and must look as they did at
  // first.
  EXPECT_EQ(frame(kBehindGlass), throughGlass);
}

// With a wall behind everything, so that no sky shows and nothing but what moves is marked.
TEST_F(DrawingTest, StillGlassLiesOverASmallThingMovingBehindIt) {
  AddBackWall();
  AddPanel("Glass", {0, 0, -1}, 1.5f, kWhite.WithAlpha(0.5f));
  Object* walker = AddCube({}, kGreen)->Owner();
  const auto walk = [walker] { walker->SetPosition(walker->Position() + Vec3(0, 0, 0.001f)); };
  const auto [whole, still] = WholeThenStill(walk, {});
  // The first frame blends the glass over the cube. If the cube were simply drawn over a kept
  // picture that holds the glass, the colour would be plain green.
  EXPECT_EQ(still, whole) << "what moves behind still glass is seen through it";
}

// What moves but is not solid, behind what stands still and is not solid either.
TEST_F(DrawingTest, AChangingCanvasBehindStillGlassIsSeenThroughIt) {
  AddBackWall();
  AddPanel("Glass", {0, 0, -1}, 1.5f, kWhite.WithAlpha(0.5f));
  CanvasRenderer* screen = AddCard("Screen", {0, 0, 0}, 0.5f, kGreen);
  // Invalidate makes the canvas count as changed in each frame though it looks the same, so both
  // colours can be compared.
  const auto [whole, still] = WholeThenStill([screen] { screen->Invalidate(); }, {});
  EXPECT_EQ(still, whole) << "a playing screen behind still glass";
}

TEST_F(DrawingTest, AStillDecalLiesOverASmallThingMovingBehindIt) {
  AddBackWall();
  // A clear corner makes it a decal.
  Bitmap label(8, 8, kRed);
  label.At(0, 0) = {};
  AddPicture({0, 0, -1}, Texture::From(std::move(label)));
  Object* walker = AddCube({}, kGreen)->Owner();
  const auto [whole, still] =
      WholeThenStill([walker] { walker->SetPosition(walker->Position() + Vec3(0, 0, 0.001f)); }, {0, 0, -1});
  // Checked against red itself, since two equal frames could both be wrong.
  EXPECT_EQ(whole, kRed);
  EXPECT_EQ(still, kRed) << "the label in front of goods that move";
}

TEST_F(DrawingTest, AChangingCanvasBehindAStillOneStaysBehindIt) {
  AddBackWall();
  AddCard("Card", {0, 0, -1}, 0.3f, kRed);
  CanvasRenderer* screen = AddCard("Screen", {0, 0, 0}, 1, kGreen);
  // The screen changes in each frame and is larger than the card, so drawing it last without
  // regard to depth would hide the card.
  const auto [whole, still] = WholeThenStill([screen] { screen->Invalidate(); }, {});
  EXPECT_EQ(whole, kRed);
  EXPECT_EQ(still, kRed) << "the nearer card lies over the farther screen";
}

TEST_F(DrawingTest, GlassThatMovesBehindStillGlassStaysBehindIt) {
  AddBackWall();
  AddPanel("Near", {0, 0, -1}, 1.5f, kRed.WithAlpha(0.5f));
  Object* door = AddPanel("Door", {0, 0, 0}, 1.5f, kGreen.WithAlpha(0.5f))->Owner();
  // The 42 calls move the door by 0.0042 in all, so it still covers the point. Half red over half
  // green differs from the reverse, so a wrong order shows in the colour.
  const auto [whole, still] = WholeThenStill([door] { door->SetPosition(door->Position() + Vec3(0.0001f, 0, 0)); }, {});
  EXPECT_EQ(still, whole) << "a sliding glass door behind a still pane";
}

TEST_F(DrawingTest, AThingPutBehindStillGlassIsSeenThroughItAtOnce) {
  AddBackWall();
  AddPanel("Glass", {0, 0, -1}, 3, kWhite.WithAlpha(0.5f));
  AddCube({-1, 0, 0}, kGreen);
  // The cube on the left gives the colour that its mirror image on the right must show through the
  // same pane.
  const Color throughGlass = Seen({-1, 0, 0});
  for (int i = 0; i < 40; ++i) Seen({});
  AddCube({1, 0, 0}, kGreen);
  // Checks a few frames after the cube came, when the eye has long been still and the cube was not
  // there when the view settled.
  for (int i = 0; i < 5; ++i) Seen({});
  EXPECT_EQ(Seen({1, 0, 0}), throughGlass) << "goods just put in a fridge";
}

TEST_F(DrawingTest, AFloorDrawnFirstThatMovesLeavesNoTraceInThePicture) {
  MeshRenderer* wall = AddBackWall();
  wall->drawnFirst = true;
  AddCube({-1, 0, 0}, kRed);
  const auto frame = [&](Vec3 point) {
    wall->Owner()->SetPosition(wall->Owner()->Position() + Vec3(0, 0, 0.0001f));
    return Seen(point);
  };
  EXPECT_EQ(frame({1, 1, 0}), kBlue);
  for (int i = 0; i < 40; ++i) frame({});
  // The wall is 40 wide, so at x 100 its nearest edge is at 80, far out of view.
  wall->Owner()->SetPosition({100, 0, 6});
  EXPECT_EQ(frame({1, 1, 0}), kBlack);
  // Long enough for the still view to be kept anew, in which an old trace of the wall would come
  // back.
  for (int i = 0; i < 200; ++i) Seen({});
  EXPECT_EQ(Seen({1, 1, 0}), kBlack) << "nothing of it is left 200 frames later";
}

TEST_F(DrawingTest, AShelfCardStaysOverGoodsJustPutBehindIt) {
  AddBackWall();
  AddCard("Card", {0, 0, -1}, 0.3f, kRed);
  AddCube({-2, 0, 0}, kGreen);
  EXPECT_EQ(Seen({}), kRed);
  for (int i = 0; i < 40; ++i) Seen({});
  // The front of the cube is at z -0.5 and the card at z -1, so the card remains nearer to the
  // eye.
  AddCube({}, kGreen);
  for (int i = 0; i < 5; ++i) Seen({});
  EXPECT_EQ(Seen({}), kRed) << "the card in front of goods just put on the shelf";
}

TEST_F(DrawingTest, StillGlassLiesOverEveryPartOfALargeThingMovingBehindIt) {
  AddBackWall();
  // The line from the eye at z -5 to the point at x 1.6 crosses z -1 at 1.6 * 4 / 5 = 1.28, so
  // this small pane lies right before the outermost panel.
  AddPanel("Glass", {1.28f, 0, -1}, 0.6f, kWhite.WithAlpha(0.5f));
  // Wider than a cluster may be, so its front comes in several clusters.
  Object* rack = AddModel(root, "Rack", MakeMesh([](MeshKit& kit) {
                            for (const float x : {-1.6f, -0.8f, 0.0f, 0.8f, 1.6f}) {
                              kit.Paint(kGreen, Finish::Glow).Panel({x, 0, 0}, Vec2(0.7f));
                            }
                          }))
                     ->Owner();
  const auto [whole, still] =
      WholeThenStill([rack] { rack->SetPosition(rack->Position() + Vec3(0, 0, 0.0001f)); }, {1.6f, 0, 0});
  EXPECT_EQ(still, whole) << "furniture carried behind still glass";
}

TEST_F(DrawingTest, HeldThingsCoverWallsAndScreenCanvasesCoverBoth) {
  constexpr int kHeldLayer = 15;
  // Nearer to the eye than the held cube, so it wins until a camera of its own draws the held
  // layer.
  AddCube({0, 0, -2}, kRed);
  AddCube({}, kGreen)->Owner()->SetLayer(kHeldLayer);
  AddCard("Sign", {0, 0, -1}, 2, kWhite);
  EXPECT_EQ(Seen({}), kRed);
  EXPECT_EQ(Seen({1.5f, 0, -1}), kWhite);

  auto* hands = camera->Owner()->AddChild("Hands")->Add<Camera>();
  hands->overlayOf = camera;
  // This camera draws the held layer alone, over the picture of the main one, so the green cube
  // shows although the red one is nearer.
  hands->cullingMask = LayerMask::Of({kHeldLayer});
  EXPECT_EQ(Seen({}), kGreen);

  root->Add<CanvasRenderer>()->fill = [](DrawList& list) {
    list.Add({.rect = {{}, kScreen}, .color = kBlue, .cornerRadius = 9});
  };
  Graphics::SetRenderScale(0.5f);
  // The canvas must still cover the centre with the render scale halved.
  EXPECT_EQ(Seen({}), kBlue);
}

TEST_F(DrawingTest, AnOutlineRimsItsObjectWithoutCoveringIt) {
  auto* outline = AddCube({}, kRed)->Owner()->Add<Outline>();
  outline->color = kGreen;
  outline->width = 36;
  // The side of the cube is at x 0.5, so this point lies 0.12 beside it at the depth of its front.
  constexpr Vec3 kBeside{0.62f, 0, -0.5f};
  // A newly added outline shows nothing until it is enabled.
  EXPECT_EQ(Seen(kBeside), kBlack);
  outline->SetEnabled(true);
  EXPECT_EQ(Seen(kBeside), kGreen);
  EXPECT_EQ(Seen({}), kRed);
}

TEST_F(DrawingTest, ShadowsFollowSceneryAndTheSetting) {
  // With black ambient light, a place that the sun does not reach is exactly black.
  root->Add<Sky>()->day = {.ambient = kBlack, .sunlight = kWhite};
  // Turned by 45 degrees, the light goes as far along x as along z. A post at (-2, 0, -2)
  // therefore shades the wall at the origin.
  auto* sun = root->AddChild("Sun", {}, {0, 45, 0})->Add<Light>();
  sun->shadowArea = {Vec3(-6), Vec3(6)};
  AddModel(root, "Wall", MakeMesh([](MeshKit& kit) { kit.Panel({}, Vec2(8)); }));
  MeshRenderer* post = AddCube({-2, 0, -2}, kRed);
  // Marked as scenery, so that it takes part in the shadows that are checked here.
  post->isScenery = true;
  EXPECT_EQ(Seen({}), kBlack);
  EXPECT_GT(Seen({0, 2, 0}).g, 0.6f);
  // Raised by 2, so its shadow moves from the origin to y 2 and the origin is lit again.
  post->Owner()->SetPosition({-2, 2, -2});
  EXPECT_GT(Seen({}).g, 0.6f);
  EXPECT_EQ(Seen({0, 2, 0}), kBlack);
  sun->shadows = ShadowMode::None;
  EXPECT_GT(Seen({0, 2, 0}).g, 0.6f);

  // A map made anew is drawn over a few frames, and shown only when whole.
  sun->shadows = ShadowMode::Soft;
  Color seen = Seen({0, 2, 0});
  EXPECT_GT(seen.g, 0.6f);
  // Stops at the first black frame and allows up to 8 for it.
  for (int frame = 0; frame < 8 && seen != kBlack; ++frame) seen = Seen({0, 2, 0});
  EXPECT_EQ(seen, kBlack);
}

TEST_F(DrawingTest, BehindACoverItDrawsTheShadowMapSoThatTheFirstFrameDrawsNone) {
  root->Add<Sky>()->day = {.ambient = kBlack, .sunlight = kWhite};
  auto* sun = root->AddChild("Sun", {}, {0, 45, 0})->Add<Light>();
  sun->shadowArea = {Vec3(-6), Vec3(6)};
  AddModel(root, "Wall", MakeMesh([](MeshKit& kit) { kit.Panel({}, Vec2(8)); }));
  AddCube({-2, 0, -2}, kRed)->isScenery = true;
  auto* cover = root->AddChild("Cover")->Add<ScreenCover>(1);
  // At least one frame is drawn before the answer counts; 20 frames are the limit for the shadow
  // map and the rest.
  for (int frame = 0; frame == 0 || (frame < 20 && !Graphics::WorldPrepared()); ++frame) {
    Step();
    engine->Draw();
  }
  EXPECT_TRUE(Graphics::WorldPrepared());

  cover->SetEnabled(false);
  EXPECT_EQ(Seen({}), kBlack);
  const int firstFrameCalls = Graphics::Stats().drawCalls;
  EXPECT_EQ(Seen({}), kBlack);
  // The second frame has nothing new to make. An equal number of calls shows that the first did
  // not draw the shadow map either.
  EXPECT_EQ(Graphics::Stats().drawCalls, firstFrameCalls);
}

TEST_F(DrawingTest, SceneryThatMovesLeavesTheOtherShadowsWhole) {
  root->Add<Sky>()->day = {.ambient = kBlack, .sunlight = kWhite};
  root->AddChild("Sun", {}, {0, 45, 0})->Add<Light>()->shadowArea = {Vec3(-6), Vec3(6)};
  AddModel(root, "Wall", MakeMesh([](MeshKit& kit) { kit.Panel({}, Vec2(8)); }));
  // Their shadows overlap between 0.3 and 0.5 metres up the wall.
  MeshRenderer* moving = AddCube({-2, 0, -2}, kRed);
  // Spans 0.3 to 1.3 in height and the other cube -0.5 to 0.5, so kShared at 0.4 lies in both
  // shadows and kAbove at 1.1 only in this one.
  MeshRenderer* staying = AddCube({-2, 0.8f, -2}, kRed);
  moving->isScenery = staying->isScenery = true;
  constexpr Vec3 kShared{0, 0.4f, 0}, kBelow{0, -2, 0}, kAbove{0, 1.1f, 0};
  EXPECT_EQ(Seen(kShared), kBlack);
  EXPECT_GT(Seen(kBelow).g, 0.6f);

  // Goes down by 2, so its shadow should arrive at kBelow and leave only the part that the other
  // cube does not shade.
  moving->Owner()->SetPosition({-2, -2, -2});
  EXPECT_EQ(Seen(kBelow), kBlack);
  EXPECT_EQ(Seen(kShared), kBlack) << "the shadow of what stood still, where the other left";
  EXPECT_GT(Seen({0, -0.3f, 0}).g, 0.6f) << "where it stood";
  EXPECT_EQ(Seen(kAbove), kBlack);

  // A caster that is switched off must lose its shadow while the one that moved keeps its own.
  staying->Owner()->SetActive(false);
  EXPECT_GT(Seen(kShared).g, 0.6f);
  EXPECT_EQ(Seen(kBelow), kBlack);
  // Spans 0.6 to 1.6, so it shades kAbove again, and must do so in the next frame.
  AddCube({-2, 1.1f, -2}, kRed)->isScenery = true;
  EXPECT_EQ(Seen(kAbove), kBlack);
  moving->Owner()->Destroy();
  EXPECT_GT(Seen(kBelow).g, 0.6f);
}

TEST_F(DrawingTest, WhatFacesAwayOrLiesOutOfViewIsLeftOutAndShowsOnceItTurns) {
  // Red in front and a blue panel on its back, which faces away.
  MeshRenderer* cube = AddModel(root, "Cube", MakeMesh([](MeshKit& kit) {
                                  kit.Paint(kRed, Finish::Glow).Box({}, Vec3(1));
                                  // The back of the box is at 0.5, so at 0.51 the panel lies just
                                  // outside it, turned to look away from the eye.
                                  kit.At({0, 0, 0.51f}, {0, 180, 0}).Paint(kBlue, Finish::Glow).Panel({}, Vec2(0.9f));
                                }));
  EXPECT_EQ(Seen({}), kRed);
  // Of the cube's, only the back's two triangles are surely turned away, and so are the panel's.
  EXPECT_EQ(Graphics::Stats().triangles, 10);
  // A half turn brings the panel to the front, so what was left out before must be drawn now.
  cube->Owner()->SetLocalRotation(Euler(0, 180, 0));
  EXPECT_EQ(Seen({}), kBlue);
  cube->Owner()->Destroy();

  // A row of cubes in one large mesh, most of it beyond the edge of the view.
  AddModel(root, "Row", MakeMesh([](MeshKit& kit) {
             // The cubes stand at x 0, 2 and so on up to 38, and only the first few are in view.
             for (int i = 0; i < 20; ++i) kit.Paint(kGreen, Finish::Glow).Box({i * 2.0f, 0, 0}, Vec3(1));
           }));
  EXPECT_EQ(Seen({}), kGreen);
  EXPECT_EQ(Seen({2, 0, 0}), kGreen);
  // Twenty cubes at 10 triangles each would be 200. Fewer than 100 shows that parts of a single
  // mesh are left out when they are beyond the view.
  EXPECT_LT(Graphics::Stats().triangles, 20 * 10 / 2);
}

}  // namespace
}  // namespace Tillory::Quornfield
