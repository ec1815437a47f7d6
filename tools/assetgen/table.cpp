// The asset table: every file the game opens, in load order, with the size and
// cells its draws read and the painter that makes it.
#include "assetgen.h"
#include "audio.h"
#include "paint.h"

namespace assetgen {

namespace {

// Shorthands for the blit flags. They are combined with | into each entry's blits mask.
constexpr unsigned K = kKeyed, A = kAdditive, T = kTranslucent, R = kRotated, S = kStretched;

// Only fills the record. The painter is stored, not called, and the cell grid is not checked
// against the image size. For example, GFBAK1 below is 480x120 with an 8x2 grid of 60x60 cells,
// which fills it exactly.
AssetFile picture(std::string path, int w, int h, int cw, int ch, int cols, int rows, unsigned blits,
                  std::function<Image8()> paint, Heading heading = Heading::None) {
  AssetFile f;
  f.path = std::move(path);
  f.kind = FileKind::Picture;
  f.width = w, f.height = h;
  f.cellW = cw, f.cellH = ch, f.cellsX = cols, f.cellsY = rows;
  f.blits = blits;
  f.heading = heading;
  f.paint = std::move(paint);
  return f;
}

// One picture that is drawn whole.
AssetFile single(std::string path, int w, int h, unsigned blits, std::function<Image8()> paint,
                 Heading heading = Heading::None) {
  // The single cell covers the whole image.
  return picture(std::move(path), w, h, w, h, 1, 1, blits, std::move(paint), heading);
}

// A strip of n cells side by side.
AssetFile strip(std::string path, int n, int cw, int ch, unsigned blits, std::function<Image8()> paint) {
  // The strip is n cells wide. ZBAK1B below, with 10 cells of 60x60, becomes a 600x60 image.
  return picture(std::move(path), n * cw, ch, cw, ch, n, 1, blits, std::move(paint));
}

// Loaded (its absence would stop the game with an error box) but drawn nowhere.
AssetFile unused(std::string path) { return picture(std::move(path), 16, 16, 0, 0, 0, 0, 0, paintPlaceholder); }

// Only the path, kind and maker are set. The picture fields keep their defaults, and the maker is
// stored, not run.
AssetFile bytes(std::string path, FileKind kind, std::function<std::vector<uint8_t>()> make) {
  AssetFile f;
  f.path = std::move(path);
  f.kind = kind;
  f.make = std::move(make);
  return f;
}

// Enemy bullet colours: warm for craft, a hue per boss.
const Rgb kOrange = rgb8(255, 140, 40), kPink = rgb8(255, 70, 160), kCyan = rgb8(60, 200, 255);
const Rgb kRed = rgb8(255, 60, 50), kViolet = rgb8(170, 90, 255), kGreen = rgb8(110, 255, 90);
const Rgb kAmber = rgb8(255, 190, 50), kCrimson = rgb8(255, 40, 70), kBlue = rgb8(80, 130, 255);

// Entries are appended one by one, so the vector keeps the order of these lines, and moving a line
// moves that file in the table. In many entries the painter's arguments repeat the table's cell
// count and size, for example strip(…, 10, 80, …) with paintBlastStrip(10, 80, …). Those arguments
// must be changed together with the table values.
std::vector<AssetFile> buildTable() {
  using B = BlastKind;
  std::vector<AssetFile> t;
  // Explosions and fire.
  t.push_back(
      strip("IMAGE/ZBAK1B.BMP", 10, 60, 60, K, [] { return paintBlastStrip(10, 60, B::Fireball, Finish::Keyed, 11); }));
  // Each Finish matches its blit flags: K alone takes Finish::Keyed, A|T|K takes Finish::Both, and
  // A|T, as for ZBAK6B, takes Finish::Additive.
  t.push_back(strip("IMAGE/ZBAK2B.BMP", 10, 80, 80, A | T | K,
                    [] { return paintBlastStrip(10, 80, B::Fireball, Finish::Both, 21); }));
  t.push_back(strip("IMAGE/ZBAK3B.BMP", 10, 80, 80, A | T | K,
                    [] { return paintBlastStrip(10, 80, B::Flame, Finish::Both, 31); }));
  t.push_back(
      strip("IMAGE/ZBAK4B.BMP", 10, 80, 80, K, [] { return paintBlastStrip(10, 80, B::Flame, Finish::Keyed, 41); }));
  t.push_back(unused("IMAGE/ZBAK5B.BMP"));
  t.push_back(strip("IMAGE/ZBAK6B.BMP", 10, 40, 40, A | T,
                    [] { return paintBlastStrip(10, 40, B::Debris, Finish::Additive, 61); }));
  t.push_back(
      strip("IMAGE/BBAK1B.BMP", 4, 160, 160, K, [] { return paintBlastStrip(4, 160, B::Plasma, Finish::Keyed, 71); }));
  // 16 cells of 60x60 in two rows of eight.
  t.push_back(picture("IMAGE/GFBAK1.BMP", 480, 120, 60, 60, 8, 2, A, paintShipDebris));
  t.push_back(unused("IMAGE/OPMY1.BMP"));
  t.push_back(single("IMAGE/FBOM1.BMP", 80, 80, K, paintBombShard));
  // The HUD sheet: only its row at y 70–79 is read.
  t.push_back(picture("IMAGE/MYMY.BMP", 232, 80, 232, 80, 1, 1, K | S, paintHudSheet));
  t.push_back(unused("IMAGE/MYEND.BMP"));
  t.push_back(unused("IMAGE/MYENDF.BMP"));
  t.push_back(single("IMAGE/MYGOODN.BMP", 300, 100, K, paintEndingLogo));
  // Ten 20x25 cells side by side make a 200x25 image.
  t.push_back(strip("IMAGE/SUJI09.BMP", 10, 20, 25, K, paintBigDigits));
  t.push_back(single("IMAGE/RANKING1.BMP", 400, 100, K, paintRankingHeader));
  t.push_back(unused("IMAGE/HAHEN.BMP"));
  // Player weapons.
  t.push_back(single("IMAGE/SFLH1.BMP", 60, 60, A, [] { return paintNarrowShot(0, 0); }));
  t.push_back(single("IMAGE/SFLH2.BMP", 60, 60, A, [] { return paintNarrowShot(0, -1); }));
  t.push_back(single("IMAGE/SFLH3.BMP", 60, 60, A, [] { return paintNarrowShot(0, 1); }));
  t.push_back(unused("IMAGE/SFLH4.BMP"));
  t.push_back(unused("IMAGE/SFLH5.BMP"));
  t.push_back(single("IMAGE/SFLH11.BMP", 60, 60, A, [] { return paintNarrowShot(1, 0); }));
  t.push_back(single("IMAGE/SFLH22.BMP", 60, 60, A, [] { return paintNarrowShot(1, -1); }));
  t.push_back(single("IMAGE/SFLH33.BMP", 60, 60, A, [] { return paintNarrowShot(1, 1); }));
  // The width and height given to the painter equal the entry's size. The true flag goes with
  // FLHST2 and with both 124x70 entries.
  t.push_back(single("IMAGE/FLHST.BMP", 70, 36, A, [] { return paintMuzzleFlash(0, 70, 36, false); }));
  t.push_back(unused("IMAGE/FLHST11.BMP"));
  t.push_back(single("IMAGE/FLHST2.BMP", 70, 36, A, [] { return paintMuzzleFlash(0, 70, 36, true); }));
  t.push_back(single("IMAGE/FLHST22.BMP", 124, 70, A, [] { return paintMuzzleFlash(0, 124, 70, true); }));
  t.push_back(single("IMAGE/FLHST3.BMP", 70, 36, A, [] { return paintMuzzleFlash(1, 70, 36, false); }));
  t.push_back(single("IMAGE/FLHST33.BMP", 124, 70, A, [] { return paintMuzzleFlash(1, 124, 70, true); }));
  t.push_back(single("IMAGE/FLW1_3.BMP", 120, 60, A, [] { return paintWideShot(0, 0); }));
  t.push_back(single("IMAGE/FLW2_1.BMP", 60, 60, A, [] { return paintWideShot(0, -1); }));
  t.push_back(single("IMAGE/FLW3_2.BMP", 60, 60, A, [] { return paintWideShot(0, 1); }));
  t.push_back(single("IMAGE/FLW11.BMP", 120, 60, A, [] { return paintWideShot(1, 0); }));
  t.push_back(single("IMAGE/FLW22.BMP", 60, 60, A, [] { return paintWideShot(1, -1); }));
  t.push_back(single("IMAGE/FLW33.BMP", 60, 60, A, [] { return paintWideShot(1, 1); }));
  t.push_back(single("IMAGE/MOK1.BMP", 30, 30, A, [] { return paintBarrageShot(0, 30); }));
  t.push_back(single("IMAGE/MOK2.BMP", 20, 20, A, [] { return paintBarrageShot(0, 20); }));
  t.push_back(single("IMAGE/MOK11.BMP", 30, 30, A, [] { return paintBarrageShot(1, 30); }));
  t.push_back(single("IMAGE/MOK22.BMP", 20, 20, A, [] { return paintBarrageShot(1, 20); }));
  // Glowing particles of the bosses' curving streams.
  t.push_back(single("IMAGE/MOK3.BMP", 20, 20, A, [] { return paintStreamParticle(20, kAmber, 3); }));
  t.push_back(single("IMAGE/MOK4.BMP", 30, 30, A, [] { return paintStreamParticle(30, kViolet, 4); }));
  t.push_back(single("IMAGE/MOK5.BMP", 40, 40, A, [] { return paintStreamParticle(40, kViolet, 5); }));
  t.push_back(single("IMAGE/MOK6.BMP", 50, 50, A, [] { return paintStreamParticle(50, kViolet, 6); }));
  t.push_back(single("IMAGE/MOK7.BMP", 20, 20, A, [] { return paintStreamParticle(20, kCrimson, 7); }));
  t.push_back(unused("IMAGE/MOK8.BMP"));
  t.push_back(single("IMAGE/MOK10.BMP", 20, 20, A, paintLockMissile));
  t.push_back(single("IMAGE/SPOWER1.BMP", 60, 60, A, paintPowerItem));
  t.push_back(unused("IMAGE/FBAK1.BMP"));
  // Enemy craft: they fly down the screen, engines at their top edge.
  t.push_back(single("IMAGE/ZAKU/SZAK1.BMP", 60, 60, K, [] { return paintCraft(Craft::Fighter); }));
  t.push_back(single("IMAGE/ZAKU/SZAK6.BMP", 80, 80, K | R, [] { return paintCraft(Craft::Spinner); }));
  t.push_back(single("IMAGE/ZAKU/SZAK8.BMP", 80, 80, K, [] { return paintCraft(Craft::TwinFighter); }));
  t.push_back(single("IMAGE/ZAKU/SZAK9.BMP", 80, 80, K, [] { return paintCraft(Craft::WideFighter); }));
  t.push_back(single("IMAGE/ZAKU/SZAK10.BMP", 70, 80, K, [] { return paintCraft(Craft::Gunship); }));
  t.push_back(single("IMAGE/ZAKU/SZAK12.BMP", 80, 100, K, [] { return paintCraft(Craft::Bomber); }));
  t.push_back(single("IMAGE/ZAKU/SZAK13.BMP", 80, 60, K, [] { return paintCraft(Craft::SideCraft); }));
  t.push_back(single("IMAGE/ZAKU/SZAK21.BMP", 90, 90, K, [] { return paintDiver(true); }));
  t.push_back(single("IMAGE/ZAKU/SZAK22.BMP", 90, 90, K, [] { return paintDiver(false); }));
  t.push_back(unused("IMAGE/ZAKU/SZAK23.BMP"));
  t.push_back(unused("IMAGE/ZAKU/SZAK24.BMP"));
  // v is captured by value, so each of SZAK30 to SZAK33 keeps its own number after the loop ends.
  // Each is 5 cells of 100x100, making a 500x100 image.
  for (int v = 0; v < 4; ++v)
    t.push_back(
        strip("IMAGE/ZAKU/SZAK3" + std::to_string(v) + ".BMP", 5, 100, 100, K, [v] { return paintWingFighter(v); }));
  for (const char* n : {"SZAK40", "SZAK41", "SZAK50", "SZAK51"})
    t.push_back(unused(std::string("IMAGE/ZAKU/") + n + ".BMP"));
  t.push_back(single("IMAGE/ZAKU/SZAK52.BMP", 200, 160, K, [] { return paintCraft(Craft::Cruiser); }));
  t.push_back(unused("IMAGE/ZAKU/SZAK53.BMP"));
  t.push_back(unused("IMAGE/ZAKU/SZAK54.BMP"));
  // Enemy bullets, pellets and falling spreads.
  t.push_back(single("IMAGE/VAL11.BMP", 16, 16, A, [] { return paintOrb(16, kOrange, 6.5f); }));
  t.push_back(single("IMAGE/VAL12.BMP", 16, 16, A | K, [] { return paintOrb(16, kPink, 6.5f); }));
  t.push_back(single("IMAGE/VAL13.BMP", 16, 16, A | K, [] { return paintOrb(16, kCyan, 6.5f); }));
  // 16 cells of 16x16 make a 256x16 image.
  t.push_back(strip("IMAGE/VAL1.BMP", 16, 16, 16, A | K, paintCyclingPellets));
  t.push_back(strip("IMAGE/VAL2.BMP", 16, 16, 16, A, [] { return paintSpinningRing(16, 16, kOrange); }));
  t.push_back(unused("IMAGE/VAL3.BMP"));
  t.push_back(unused("IMAGE/RPANEL3R.BMP"));
  t.push_back(unused("IMAGE/RPANEL2R.BMP"));
  t.push_back(single("IMAGE/FLZ01_l.BMP", 20, 60, K, paintHomingShot));
  t.push_back(single("IMAGE/ROCK1.BMP", 60, 60, K, paintLockMarker));
  // Boss bodies and the pictures that rise before two of them.
  t.push_back(single("IMAGE/BOSS/BOSS11.BMP", 440, 360, K, [] { return paintBoss(1); }));
  t.push_back(single("IMAGE/BOSS/BOSS31.BMP", 460, 380, K, [] { return paintBoss(5); }));
  t.push_back(single("IMAGE/BOSS/BOSS41.BMP", 440, 380, K, [] { return paintBoss(3); }));
  t.push_back(single("IMAGE/BOSS/BOSS51.BMP", 380, 460, K, [] { return paintBoss(4); }));
  t.push_back(single("IMAGE/BOSS/BOSS71.BMP", 500, 400, K, [] { return paintBoss(2); }));
  // The warnings take the numbers of BOSS11 (1) and BOSS51 (4).
  t.push_back(single("IMAGE/BOSS/BOS111.BMP", 480, 480, K, [] { return paintWarning(1); }));
  t.push_back(single("IMAGE/BOSS/BOS511.BMP", 480, 480, K, [] { return paintWarning(4); }));
  // 24 cells of 16x16 make a 384x16 image, and the painter is told the same count and size.
  t.push_back(strip("IMAGE/VAL16241.BMP", 24, 16, 16, A, [] { return paintSparkle(24, 16, kViolet); }));
  t.push_back(strip("IMAGE/VAL20241.BMP", 24, 20, 20, A, [] { return paintPulsingBall(24, 20, kPink); }));
  t.push_back(single("IMAGE/VALL20.BMP", 20, 20, A | K, [] { return paintOrb(20, kRed, 8.5f); }));
  // Seven cells are drawn; three more repeat the first ones in case a frame counter runs on.
  t.push_back(strip("IMAGE/VAL201.BMP", 10, 20, 20, A, paintLineShot));
  t.push_back(strip("IMAGE/VAL401.BMP", 5, 40, 40, A, [] { return paintDriftArrows(5, 40, 100, kCyan, false); }));
  t.push_back(strip("IMAGE/VAL402.BMP", 5, 40, 40, A | K, [] { return paintDriftArrows(5, 40, 100, kGreen, false); }));
  t.push_back(strip("IMAGE/VAL404.BMP", 7, 40, 40, A, [] { return paintDriftArrows(7, 40, 210, kOrange, true); }));
  t.push_back(strip("IMAGE/VAL405.BMP", 7, 40, 40, A | K, paintOrbSpread));
  // Throughout the table, each dart's angle matches its heading: 270 with Up, 180 with Left and 0
  // with Right. A new rotated dart must keep that pairing.
  t.push_back(single(
      "IMAGE/VAL40L.BMP", 39, 39, R, [] { return paintDart(39, 270, kOrange, 2); }, Heading::Up));
  t.push_back(single(
      "IMAGE/VAL40L1.BMP", 39, 39, R, [] { return paintDart(39, 270, kViolet, 2); }, Heading::Up));
  t.push_back(single(
      "IMAGE/VAL40L2.BMP", 39, 39, R, [] { return paintDart(39, 270, kGreen, 2); }, Heading::Up));
  t.push_back(unused("IMAGE/ZAL20.BMP"));
  t.push_back(single("IMAGE/VAL15L.BMP", 15, 30, A, [] { return paintDrop(15, 30, 0, 1, kOrange, 5.0f); }));
  t.push_back(strip("IMAGE/VAL151L.BMP", 2, 30, 30, A, paintSlantDrops));
  t.push_back(unused("IMAGE/VAL30L.BMP"));
  t.push_back(unused("IMAGE/VAL20.BMP"));
  // Heavy drops and the arm beam.
  t.push_back(single("IMAGE/VALARM11.BMP", 150, 180, A, [] { return paintHeavyDrop(150, 180, 0, 1, kOrange, 111); }));
  t.push_back(single("IMAGE/VALARM12.BMP", 150, 180, A, [] { return paintHeavyDrop(150, 180, 0, 1, kBlue, 112); }));
  t.push_back(single("IMAGE/VALARM31.BMP", 80, 120, A, [] { return paintHeavyDrop(80, 120, 0, 1, kCrimson, 131); }));
  t.push_back(single("IMAGE/VALARM32.BMP", 80, 120, A, [] { return paintHeavyDrop(80, 120, 0, 1, kCrimson, 132); }));
  t.push_back(single("IMAGE/VALARM33.BMP", 120, 120, A, [] { return paintHeavyDrop(120, 120, 1, 1, kCrimson, 133); }));
  t.push_back(single("IMAGE/VALARM34.BMP", 120, 120, A, [] { return paintHeavyDrop(120, 120, -1, 1, kCrimson, 134); }));
  // Four 90x400 cells make the 360x400 image.
  t.push_back(picture("IMAGE/VALARM51.BMP", 360, 400, 90, 400, 4, 1, A, paintArmBeam));
  t.push_back(single("IMAGE/VALARM70.BMP", 120, 120, A, [] { return paintHeavyDrop(120, 120, 0, 1, kGreen, 170); }));
  t.push_back(unused("IMAGE/VALARM7.BMP"));
  t.push_back(single("IMAGE/VALARM71.BMP", 120, 120, A, [] { return paintHeavyDrop(120, 120, -1, 1, kGreen, 171); }));
  t.push_back(single("IMAGE/VALARM72.BMP", 120, 120, A, [] { return paintHeavyDrop(120, 120, 1, 1, kGreen, 172); }));
  t.push_back(single("IMAGE/VALARM73.BMP", 60, 120, A, [] { return paintHeavyDrop(60, 120, 0, 1, kGreen, 173); }));
  t.push_back(single("IMAGE/VALARM74.BMP", 60, 60, A, [] { return paintHeavyDrop(60, 60, -1, 1, kGreen, 174); }));
  t.push_back(single("IMAGE/VALARM75.BMP", 60, 60, A, [] { return paintHeavyDrop(60, 60, 1, 1, kGreen, 175); }));
  // Rotated bullets.
  t.push_back(single(
      "IMAGE/VAL20w.BMP", 19, 19, R, [] { return paintDart(19, 180, kCrimson, 0); }, Heading::Left));
  t.push_back(single(
      "IMAGE/VAL21w.BMP", 19, 19, R, [] { return paintDart(19, 0, kCrimson, 0); }, Heading::Right));
  t.push_back(unused("IMAGE/VAL30w.BMP"));
  t.push_back(single(
      "IMAGE/VALL301.BMP", 30, 30, R, [] { return paintDart(30, 270, kPink, 1); }, Heading::Up));
  t.push_back(single(
      "IMAGE/VALL3011.BMP", 30, 30, R, [] { return paintDart(30, 270, kViolet, 1); }, Heading::Up));
  t.push_back(single(
      "IMAGE/VALL3013.BMP", 30, 30, R, [] { return paintDart(30, 180, kCrimson, 1); }, Heading::Left));
  t.push_back(single(
      "IMAGE/VALL3014.BMP", 30, 30, R, [] { return paintDart(30, 0, kCrimson, 1); }, Heading::Right));
  t.push_back(single(
      "IMAGE/VALL3015.BMP", 30, 30, R, [] { return paintDart(30, 180, kOrange, 3); }, Heading::Left));
  t.push_back(single(
      "IMAGE/VALL3016.BMP", 30, 30, R, [] { return paintDart(30, 0, kOrange, 3); }, Heading::Right));
  t.push_back(unused("IMAGE/VAL3015A.BMP"));
  t.push_back(unused("IMAGE/VAL3016A.BMP"));
  t.push_back(single(
      "IMAGE/VALL3017.BMP", 30, 30, R, [] { return paintDart(30, 180, kAmber, 4); }, Heading::Left));
  t.push_back(single(
      "IMAGE/VALL3018.BMP", 30, 30, R, [] { return paintDart(30, 0, kAmber, 4); }, Heading::Right));
  t.push_back(single(
      "IMAGE/VAL3017A.BMP", 30, 30, R, [] { return paintDart(30, 180, kAmber, 3); }, Heading::Left));
  t.push_back(single(
      "IMAGE/VAL3018A.BMP", 30, 30, R, [] { return paintDart(30, 0, kAmber, 3); }, Heading::Right));
  t.push_back(single(
      "IMAGE/VALL302.BMP", 30, 30, R, [] { return paintDart(30, 270, kOrange, 1); }, Heading::Up));
  t.push_back(unused("IMAGE/VALL3019.BMP"));
  t.push_back(unused("IMAGE/VALL3020.BMP"));
  t.push_back(unused("IMAGE/MESO1.BMP"));
  // 20 cells of 20x70 make a 400x70 image.
  t.push_back(strip("IMAGE/ZFIRE1.BMP", 20, 20, 70, K, [] { return paintEngineFlames(0); }));
  t.push_back(strip("IMAGE/ZFIRE2.BMP", 20, 20, 70, K, [] { return paintEngineFlames(1); }));
  // The two sounds load here, between the flames and the strips.
  t.push_back(bytes("SOUND/SHOT.WAV", FileKind::Sound, makeShotWav));
  t.push_back(bytes("SOUND/BOM.WAV", FileKind::Sound, makeExplosionWav));
  // Background strips: each tile wraps top to bottom.
  t.push_back(single("IMAGE/BACK/BBACK1S.BMP", 440, 480, K, [] { return paintStrip(1); }));
  t.push_back(single("IMAGE/BACK/BBACK2S.BMP", 440, 480, K, [] { return paintStrip(2); }));
  t.push_back(single("IMAGE/BACK/BBACK3S.BMP", 440, 480, K, [] { return paintStrip(3); }));
  // The only background 640 wide. The others are 440x480.
  t.push_back(single("IMAGE/BACK/BBACK6S.BMP", 640, 480, K, [] { return paintStrip(6); }));
  t.push_back(single("IMAGE/BACK/BBACK8S.BMP", 440, 480, K, [] { return paintStrip(8); }));
  // Front-end pictures.
  t.push_back(single("IMAGE/TITLEC.BMP", 440, 480, K, paintTitle));
  t.push_back(single("IMAGE/LEVEL0.BMP", 440, 480, K, paintShipChoice));
  t.push_back(single("IMAGE/LEVEL1.BMP", 440, 480, K, paintLevelScreen));
  t.push_back(single("IMAGE/CONTINU1.BMP", 200, 100, K, paintContinue));
  // The player's ship: loaded by the level screen, and by the ship choice from the root.
  t.push_back(strip("IMAGE/MYME1.BMP", 7, 60, 70, K, [] { return paintPlayerShip(1); }));
  // The same painter as the IMAGE/ copy above, at the root path. MYME2 exists only at the root.
  t.push_back(strip("MYME1.BMP", 7, 60, 70, K, [] { return paintPlayerShip(1); }));
  t.push_back(strip("MYME2.BMP", 7, 60, 70, K, [] { return paintPlayerShip(2); }));
  // Music: one piece per stage, the ending, and the two alternative stages.
  for (int piece = 1; piece <= 6; ++piece)
    t.push_back(
        bytes("MIDI/LUVA" + std::to_string(piece) + ".MID", FileKind::Music, [piece] { return makeMusic(piece); }));
  // LUVA1 to LUVA6 take pieces 1 to 6 from the loop above, so these two continue with 7 and 8.
  t.push_back(bytes("MIDI/PIMO3.MID", FileKind::Music, [] { return makeMusic(7); }));
  t.push_back(bytes("MIDI/MKS.MID", FileKind::Music, [] { return makeMusic(8); }));
  return t;
}

}  // namespace

// The table is built on the first call and shared afterwards. The language runs that
// initialisation once, even with concurrent callers, and the returned reference stays valid until
// the program ends.
const std::vector<AssetFile>& assetTable() {
  static const std::vector<AssetFile> table = buildTable();
  return table;
}

}  // namespace assetgen
