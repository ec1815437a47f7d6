// The boss picture parade: its clock, the first move that keeps a picture in
// place, the parking below the screen, and the draw of the whole parade for
// every active record.
#include <gtest/gtest.h>

#include "engine/draw.h"
#include "engine/system.h"
#include "game/shell/assets.h"
#include "game/shell/background.h"
#include "tests/engine/draw_fixture.h"

namespace {

using drawtest::Marker;

class ParadeTest : public drawtest::DrawTest {
 protected:
  ParadeTest() {
    BossParadePark();
    frameDelta = 0.5f;
  }
  ~ParadeTest() override {
    imgBOSS11 = imgBOSS41 = 0;
    frameDelta = 0.0f;
    BossParadePark();
  }
};

TEST_F(ParadeTest, TheClockPutsEachPictureUpAtItsValueAndWrapsAt3200) {
  for (int i = 0; i < 9; ++i) BossParadeSpawn();
  for (const ParadePicture& p : bossParade) EXPECT_EQ(p.active, 0);
  BossParadeSpawn();
  EXPECT_EQ(bossParade[0].active, 1);
  EXPECT_EQ(bossParade[0].x, 100.0f);
  EXPECT_EQ(bossParade[0].y, -360.0f);
  for (const ParadePicture& p : bossParade) EXPECT_EQ(p.counter, 10);
  // Still falling when its value comes round again: not restarted.
  bossParade[0].y = 200.0f;
  for (int i = 10; i < 3200; ++i) BossParadeSpawn();
  for (const ParadePicture& p : bossParade) EXPECT_EQ(p.counter, 0);
  for (int k = 1; k < kParadePictures; ++k) EXPECT_EQ(bossParade[k].active, 1) << k;
  EXPECT_EQ(bossParade[4].x, 130.0f);
  EXPECT_EQ(bossParade[4].y, -460.0f);
  for (int i = 0; i < 10; ++i) BossParadeSpawn();
  EXPECT_EQ(bossParade[0].y, 200.0f);
}

TEST_F(ParadeTest, TheFirstMoveKeepsThePlaceAndAPictureParksOnlyPast480) {
  for (int i = 0; i < 10; ++i) BossParadeSpawn();
  BossParadeMove();
  EXPECT_EQ(bossParade[0].y, -360.0f);
  BossParadeMove();
  EXPECT_EQ(bossParade[0].y, -360.0f + 178.0f * 0.5f);
  bossParade[0].y = 480.0f;
  frameDelta = 0.0f;
  BossParadeMove();
  EXPECT_EQ(bossParade[0].active, 1);
  frameDelta = 0.01f;
  BossParadeMove();
  EXPECT_EQ(bossParade[0].active, 0);
  EXPECT_EQ(bossParade[0].x, -500.0f);
  EXPECT_EQ(bossParade[0].y, 2550.0f);
  // An inactive record is parked too once it lies below the screen.
  bossParade[5].y = 600.0f;
  BossParadeMove();
  EXPECT_EQ(bossParade[5].y, 2550.0f);
}

TEST_F(ParadeTest, EachActiveRecordDrawsEveryPictureAtItsOwnRecordsPlace) {
  zuDraw::SetClip(0, 0, 640, 480);
  imgBOSS11 = MarkerObject(440, 360);
  imgBOSS41 = MarkerObject(440, 380);
  FillBack(0);
  BossParadeDraw();  // nothing active: nothing drawn
  EXPECT_EQ(Back(100, 10), 0);
  // Record 3 is inactive but stands on the screen: the active record 0
  // draws it as well.
  bossParade[0].x = 100.0f;
  bossParade[0].y = 10.5f;
  bossParade[0].active = 1;
  bossParade[3].x = 7.0f;
  bossParade[3].y = 300.0f;
  BossParadeDraw();
  EXPECT_EQ(Back(100, 10), Marker(0, 0));
  EXPECT_EQ(Back(539, 369), Marker(439, 359));
  EXPECT_EQ(Back(540, 10), 0);  // the source rectangle is 440 wide
  EXPECT_EQ(Back(7, 300), Marker(0, 0));
}

}  // namespace
