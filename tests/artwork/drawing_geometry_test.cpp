// The drawing's geometry and colours, probed in the committed pictures: where the housing's
// outlines, walls and bore lie in each drawing, where the parts and seals are, and the shadings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/artwork/artwork_test_support.h"

namespace obt::artwork::test {
namespace {

// Each value selects one test in meets. Only Near reads the probe's colour and tolerance. The
// others judge a colour family by fixed thresholds, which hold despite JPEG noise.
enum class Expect {
  Near,      // the colour, within the tolerance
  Black,     // an outline
  // Any hue passes if its brightest channel is at most 110: (100, 40, 60) passes and (120, 30, 30)
  // fails.
  Dark,      // a groove seen in shadow
  // The channels may spread by at most 16, and red must lie between 110 and 245. This keeps out
  // both black outlines and the near-white ground.
  Grey,      // an O-ring, a spring: neutral grey
  Blue,      // the bore's shading
  Magenta,   // the shaft's edge
  DarkPink,  // the shaft outside its light band
};

// One pixel checked in one picture, at x and y in that picture's pixels, together with the text a
// failure reports.
struct Probe {
  const char* file;
  int x;
  int y;
  Expect expect;
  const char* what;
  // Read only by Near, so Black probes leave it at its default.
  Rgb colour = kBlack;
  // The largest single-channel difference that distance may report for Near to pass.
  int tolerance = 0;
};

// With expected (100, 100, 100), the pixel (110, 95, 100) has a distance of 10. It therefore
// passes with a tolerance of 14 and fails with a tolerance of 8.
constexpr Probe near(const char* file, int x, int y, Rgb c, int tolerance, const char* what) {
  return {file, x, y, Expect::Near, what, c, tolerance};
}
// White allows 14 per channel, and lavender allows 16.
constexpr Probe white(const char* file, int x, int y, const char* what) {
  return near(file, x, y, kWhite, 14, what);
}
constexpr Probe lavender(const char* file, int x, int y, const char* what) {
  return near(file, x, y, kWallLavender, 16, what);
}
constexpr Probe black(const char* file, int x, int y, const char* what) {
  return {file, x, y, Expect::Black, what};
}
// For the family checks, which carry no colour of their own.
constexpr Probe is(Expect e, const char* file, int x, int y, const char* what) {
  return {file, x, y, e, what};
}

// The housing drawings, which are probed many times each. Probes on other pictures give the file
// name in place.
constexpr const char* kBare = "housing_bare.jpg";
constexpr const char* kDiscOut = "smooth_plug_outside.jpg";
constexpr const char* kDiscIn = "smooth_plug_inside.jpg";
constexpr const char* kPlugOut = "shouldered_plug_outside.jpg";
constexpr const char* kPlugIn = "shouldered_plug_inside.jpg";
constexpr const char* kShaftOut = "shouldered_shaft_outside.jpg";
constexpr const char* kShaftIn = "shouldered_shaft_inside.jpg";
constexpr const char* kPiece = "shaft_piece.jpg";

// Probes that follow each other often sit one pixel apart across an edge, such as white at y 0,
// black at y 1 and lavender at y 29 on the bare housing. An asset shifted by one pixel therefore
// fails. The order of the table sets only the order and names of the test instances.
const Probe kProbes[] = {
    // The bare housing: walls, outlines, corners, bore.
    white(kBare, 100, 0, "above the top wall"),
    black(kBare, 100, 1, "top wall's outer outline"),
    lavender(kBare, 100, 29, "top wall"),
    black(kBare, 100, 57, "top wall's inner outline"),
    white(kBare, 100, 58, "inside the housing"),
    white(kBare, 100, 429, "inside the housing"),
    black(kBare, 100, 430, "bottom wall's inner outline"),
    lavender(kBare, 100, 458, "bottom wall"),
    black(kBare, 100, 486, "bottom wall's outer outline"),
    white(kBare, 220, 100, "left of the inner face"),
    black(kBare, 221, 100, "inner face"),
    lavender(kBare, 266, 100, "right wall"),
    black(kBare, 312, 100, "outer face"),
    white(kBare, 313, 100, "right of the outer face"),
    black(kBare, 221, 400, "inner face below the bore"),
    black(kBare, 312, 400, "outer face below the bore"),
    white(kBare, 310, 5, "outside the rounded outer corner"),
    lavender(kBare, 295, 25, "inside the rounded outer corner"),
    lavender(kBare, 220, 58, "the rounded inner corner"),
    white(kBare, 215, 62, "beside the rounded inner corner"),
    lavender(kBare, 266, 152, "wall above the bore"),
    black(kBare, 266, 153, "bore's upper outline"),
    near(kBare, 266, 154, kBoreUnderTop, 20, "bore, dark under its upper edge"),
    near(kBare, 266, 252, kBoreLight, 16, "bore, light at 55 %"),
    near(kBare, 266, 333, kBoreAboveBottom, 20, "bore, darker at its lower edge"),
    black(kBare, 266, 334, "bore's lower outline"),
    lavender(kBare, 266, 335, "wall below the bore"),

    // A disc plug against the outer face.
    black(kDiscOut, 100, 1, "top wall's outer outline"),
    black(kDiscOut, 266, 153, "bore's upper outline"),
    black(kDiscOut, 266, 334, "bore's lower outline"),
    black(kDiscOut, 312, 200, "disc against the outer face"),
    black(kDiscOut, 342, 200, "disc's outer end"),
    white(kDiscOut, 343, 200, "beyond the disc"),
    white(kDiscOut, 327, 91, "above the disc"),
    black(kDiscOut, 327, 92, "disc's upper outline"),
    near(kDiscOut, 327, 111, kPlugNearTop, 20, "plug, dark near its upper edge"),
    near(kDiscOut, 327, 213, kPlugLight, 16, "plug, light at 40 %"),
    near(kDiscOut, 327, 394, kPlugBottom, 20, "plug, dark at its lower edge"),
    black(kDiscOut, 327, 395, "disc's lower outline"),
    white(kDiscOut, 327, 396, "below the disc"),

    // The three plug drawings have the housing one pixel higher.
    black(kDiscIn, 100, 0, "top wall's outer outline"),
    black(kDiscIn, 100, 56, "top wall's inner outline"),
    white(kDiscIn, 100, 57, "inside the housing"),
    black(kDiscIn, 100, 429, "bottom wall's inner outline"),
    black(kDiscIn, 100, 485, "bottom wall's outer outline"),
    lavender(kDiscIn, 266, 151, "wall above the bore"),
    black(kDiscIn, 266, 152, "bore's upper outline"),
    near(kDiscIn, 266, 153, kBoreUnderTop, 20, "bore, dark under its upper edge"),
    black(kDiscIn, 266, 333, "bore's lower outline"),
    white(kDiscIn, 190, 200, "left of the disc"),
    black(kDiscIn, 191, 200, "disc's inner end"),
    black(kDiscIn, 221, 100, "disc against the inner face"),
    white(kDiscIn, 206, 91, "above the disc"),
    black(kDiscIn, 206, 92, "disc's upper outline"),
    near(kDiscIn, 206, 213, kPlugLight, 16, "plug, light at 40 %"),
    near(kDiscIn, 206, 392, kPlugBottom, 20, "plug, dark at its lower edge"),
    black(kDiscIn, 206, 394, "disc's lower outline"),
    white(kDiscIn, 206, 395, "below the disc"),

    black(kPlugOut, 100, 0, "top wall's outer outline"),
    black(kPlugOut, 100, 56, "top wall's inner outline"),
    is(Expect::Blue, kPlugOut, 250, 240, "inner part of the bore, empty"),
    black(kPlugOut, 276, 240, "spigot's inner end"),
    black(kPlugOut, 294, 152, "spigot's upper outline, on the bore's"),
    is(Expect::Grey, kPlugOut, 294, 240, "spigot"),
    black(kPlugOut, 294, 333, "spigot's lower outline, on the bore's"),
    black(kPlugOut, 312, 240, "collar's face"),
    black(kPlugOut, 342, 200, "collar's outer end"),
    white(kPlugOut, 343, 200, "beyond the collar"),
    black(kPlugOut, 327, 92, "collar's upper outline"),
    black(kPlugOut, 327, 393, "collar's lower outline"),

    black(kPlugIn, 100, 0, "top wall's outer outline"),
    black(kPlugIn, 191, 200, "collar's inner end"),
    white(kPlugIn, 190, 200, "left of the collar"),
    black(kPlugIn, 206, 91, "collar's upper outline"),
    black(kPlugIn, 206, 394, "collar's lower outline"),
    is(Expect::Grey, kPlugIn, 240, 240, "spigot"),
    black(kPlugIn, 258, 240, "spigot's outer end"),
    is(Expect::Blue, kPlugIn, 285, 240, "outer part of the bore, empty"),
    black(kPlugIn, 312, 100, "outer face"),

    // The shaft drawings: the top wall's upper outline lies above the picture.
    lavender(kShaftOut, 100, 0, "top wall"),
    black(kShaftOut, 100, 55, "top wall's inner outline"),
    black(kShaftOut, 100, 428, "bottom wall's inner outline"),
    lavender(kShaftOut, 100, 481, "bottom wall"),
    black(kShaftOut, 221, 100, "inner face"),
    black(kShaftOut, 312, 100, "outer face"),
    white(kShaftOut, 131, 240, "left of the shaft"),
    black(kShaftOut, 132, 240, "shaft's end"),
    white(kShaftOut, 150, 151, "above the shaft"),
    black(kShaftOut, 150, 152, "shaft's upper outline"),
    near(kShaftOut, 150, 162, kShaftNearTop, 20, "shaft, near its upper edge"),
    near(kShaftOut, 150, 233, kShaftLight, 24, "shaft, light at 45 %"),
    near(kShaftOut, 150, 318, kShaftNearBottom, 20, "shaft, near its lower edge"),
    black(kShaftOut, 150, 331, "shaft's lower outline"),
    white(kShaftOut, 150, 332, "below the shaft"),
    lavender(kShaftOut, 266, 150, "wall above the bore"),
    black(kShaftOut, 266, 151, "bore's upper outline"),
    black(kShaftOut, 266, 152, "shaft's upper outline in the bore"),
    black(kShaftOut, 314, 240, "shoulder's face"),
    white(kShaftOut, 360, 104, "above the shoulder"),
    black(kShaftOut, 360, 105, "shoulder's upper outline"),
    black(kShaftOut, 360, 378, "shoulder's lower outline"),
    white(kShaftOut, 360, 379, "below the shoulder"),
    black(kShaftOut, 405, 240, "shaft's outer end"),
    white(kShaftOut, 406, 240, "beyond the shaft"),

    white(kShaftIn, 128, 240, "left of the shoulder"),
    black(kShaftIn, 129, 240, "shoulder's end"),
    white(kShaftIn, 175, 104, "above the shoulder"),
    black(kShaftIn, 175, 105, "shoulder's upper outline"),
    black(kShaftIn, 175, 378, "shoulder's lower outline"),
    black(kShaftIn, 221, 240, "shoulder's face on the inner face"),
    black(kShaftIn, 350, 152, "shaft's upper outline"),
    black(kShaftIn, 350, 331, "shaft's lower outline"),
    black(kShaftIn, 401, 240, "shaft's outer end"),
    white(kShaftIn, 402, 240, "beyond the shaft"),

    // The piece of smooth shaft.
    near(kPiece, 135, 0, kShaftTopRim, 20, "top row"),
    near(kPiece, 135, 72, kShaftHighlight, 16, "light band"),
    near(kPiece, 135, 80, kShaftHighlight, 16, "light band"),
    near(kPiece, 135, 177, kShaftBottomRim, 24, "near the bottom"),
    black(kPiece, 135, 178, "line along the bottom row"),
    near(kPiece, 0, 90, kShaftLight, 24, "left end cut straight"),
    near(kPiece, 269, 90, kShaftLight, 24, "right end cut straight"),

    // O-rings in grooves.
    is(Expect::Grey, "oring_shaft_groove.jpg", 6, 5, "upper O-ring"),
    black("oring_shaft_groove.jpg", 6, 12, "line under the upper O-ring"),
    near("oring_shaft_groove.jpg", 6, 90, kShaftLight, 24, "shaft shading"),
    black("oring_shaft_groove.jpg", 6, 167, "line over the lower O-ring"),
    is(Expect::Grey, "oring_shaft_groove.jpg", 6, 173, "lower O-ring"),
    is(Expect::Grey, "oring_spigot_groove.jpg", 6, 5, "upper O-ring"),
    black("oring_spigot_groove.jpg", 6, 12, "line under the upper O-ring"),
    is(Expect::Grey, "oring_spigot_groove.jpg", 6, 90, "plug shading"),
    black("oring_spigot_groove.jpg", 6, 167, "line over the lower O-ring"),
    is(Expect::Grey, "oring_spigot_groove.jpg", 6, 173, "lower O-ring"),
    lavender("oring_bore_groove.jpg", 9, 0, "wall above the groove"),
    lavender("oring_bore_groove.jpg", 9, 1, "wall above the groove"),
    lavender("oring_bore_groove.jpg", 1, 5, "wall beside the upper O-ring"),
    is(Expect::Grey, "oring_bore_groove.jpg", 8, 7, "upper O-ring"),
    black("oring_bore_groove.jpg", 1, 14, "bore's upper outline"),
    is(Expect::Blue, "oring_bore_groove.jpg", 1, 100, "bore, left"),
    is(Expect::Dark, "oring_bore_groove.jpg", 4, 100, "groove seen through the bore"),
    is(Expect::Dark, "oring_bore_groove.jpg", 13, 100, "groove seen through the bore"),
    is(Expect::Blue, "oring_bore_groove.jpg", 16, 100, "bore, right"),
    black("oring_bore_groove.jpg", 16, 195, "bore's lower outline"),
    is(Expect::Grey, "oring_bore_groove.jpg", 8, 201, "lower O-ring"),
    lavender("oring_bore_groove.jpg", 9, 208, "wall below the groove"),
    lavender("oring_bore_groove.jpg", 9, 209, "wall below the groove"),

    // O-rings in the chamfered corners: grey in the corner, lavender beyond the chamfer.
    is(Expect::Grey, "oring_corner_outer_bottom.jpg", 9, 2, "O-ring, top right"),
    lavender("oring_corner_outer_bottom.jpg", 2, 10, "wall, bottom left"),
    black("oring_corner_outer_bottom.jpg", 5, 0, "bore's edge"),
    black("oring_corner_outer_bottom.jpg", 11, 6, "face"),
    is(Expect::Grey, "oring_corner_outer_top.jpg", 9, 8, "O-ring, bottom right"),
    lavender("oring_corner_outer_top.jpg", 2, 2, "wall, top left"),
    black("oring_corner_outer_top.jpg", 12, 5, "face"),
    is(Expect::Grey, "oring_corner_inner_bottom.jpg", 3, 3, "O-ring, top left"),
    lavender("oring_corner_inner_bottom.jpg", 10, 9, "wall, bottom right"),
    black("oring_corner_inner_bottom.jpg", 6, 0, "bore's edge"),
    black("oring_corner_inner_bottom.jpg", 0, 6, "face"),
    is(Expect::Grey, "oring_corner_inner_top.jpg", 2, 9, "O-ring, bottom left"),
    lavender("oring_corner_inner_top.jpg", 9, 2, "wall, top right"),
    black("oring_corner_inner_top.jpg", 6, 12, "bore's edge"),
    black("oring_corner_inner_top.jpg", 0, 6, "face"),

    // The single O-ring section.
    lavender("oring_section.jpg", 6, 0, "top row"),
    black("oring_section.jpg", 5, 1, "outline along its top"),
    is(Expect::Grey, "oring_section.jpg", 5, 7, "section"),
    black("oring_section.jpg", 11, 7, "outline along its right"),
    lavender("oring_section.jpg", 12, 7, "last column"),
    black("oring_section.jpg", 5, 13, "outline along its bottom"),

    // Flat-gasket patches: the faces where the gasket puts them.
    is(Expect::Blue, "gasket_patch_plug_outside.jpg", 5, 91, "bore"),
    black("gasket_patch_plug_outside.jpg", 5, 0, "bore's upper outline"),
    black("gasket_patch_plug_outside.jpg", 10, 91, "spigot's inner end, moved"),
    is(Expect::Grey, "gasket_patch_plug_outside.jpg", 28, 91, "spigot"),
    black("gasket_patch_plug_outside.jpg", 28, 0, "spigot's upper outline"),
    black("gasket_patch_plug_outside.jpg", 28, 181, "spigot's lower outline"),
    black("gasket_patch_plug_outside.jpg", 46, 91, "collar's face, moved"),
    black("gasket_patch_plug_inside.jpg", 0, 91, "collar's face, moved"),
    is(Expect::Grey, "gasket_patch_plug_inside.jpg", 18, 91, "spigot"),
    black("gasket_patch_plug_inside.jpg", 18, 0, "spigot's upper outline"),
    black("gasket_patch_plug_inside.jpg", 18, 181, "spigot's lower outline"),
    black("gasket_patch_plug_inside.jpg", 37, 91, "spigot's outer end, moved"),
    is(Expect::Blue, "gasket_patch_plug_inside.jpg", 45, 91, "bore"),
    white("gasket_patch_shoulder_outside.jpg", 20, 0, "row 0"),
    black("gasket_patch_shoulder_outside.jpg", 20, 1, "shoulder's upper outline"),
    black("gasket_patch_shoulder_outside.jpg", 0, 150, "shoulder's face, moved"),
    is(Expect::DarkPink, "gasket_patch_shoulder_outside.jpg", 20, 40, "above the light band"),
    near("gasket_patch_shoulder_outside.jpg", 20, 92, kShaftLight, 16, "light band"),
    near("gasket_patch_shoulder_outside.jpg", 20, 141, kShaftLight, 16, "light band"),
    is(Expect::DarkPink, "gasket_patch_shoulder_outside.jpg", 20, 240, "below the light band"),
    black("gasket_patch_shoulder_outside.jpg", 20, 274, "shoulder's lower outline"),
    black("gasket_patch_shaft_filler.jpg", 9, 0, "shaft's upper outline"),
    is(Expect::DarkPink, "gasket_patch_shaft_filler.jpg", 9, 25, "above the light band"),
    near("gasket_patch_shaft_filler.jpg", 9, 58, kShaftLight, 16, "light band"),
    near("gasket_patch_shaft_filler.jpg", 9, 76, kShaftHighlight, 16, "light band"),
    near("gasket_patch_shaft_filler.jpg", 9, 94, kShaftLight, 16, "light band"),
    is(Expect::DarkPink, "gasket_patch_shaft_filler.jpg", 9, 150, "below the light band"),
    black("gasket_patch_shaft_filler.jpg", 9, 179, "shaft's lower outline"),
    near("gasket_patch_shaft_filler.jpg", 0, 90, kShaftLight, 24, "end cut straight"),
    white("gasket_patch_shoulder_inside.jpg", 14, 0, "row 0"),
    black("gasket_patch_shoulder_inside.jpg", 14, 1, "shoulder's upper outline"),
    near("gasket_patch_shoulder_inside.jpg", 0, 150, kShaftLight, 24, "shoulder, open end"),
    black("gasket_patch_shoulder_inside.jpg", 27, 150, "shoulder's face, moved"),
    black("gasket_patch_shoulder_inside.jpg", 14, 274, "shoulder's lower outline"),

    // Lip seals: the inner top one, then its mirror images.
    black("lip_seal_inner_top.jpg", 0, 20, "inner face"),
    is(Expect::Blue, "lip_seal_inner_top.jpg", 6, 20, "recess beside the seal"),
    black("lip_seal_inner_top.jpg", 20, 0, "recess's top"),
    black("lip_seal_inner_top.jpg", 55, 20, "recess's back wall"),
    near("lip_seal_inner_top.jpg", 30, 5, kInsertGrey, 30, "insert, top"),
    near("lip_seal_inner_top.jpg", 50, 15, kInsertGrey, 30, "insert, right"),
    near("lip_seal_inner_top.jpg", 25, 15, kSealBrown, 30, "core"),
    near("lip_seal_inner_top.jpg", 15, 30, kSealOrange, 30, "lip"),
    is(Expect::Grey, "lip_seal_inner_top.jpg", 22, 36, "spring"),
    near("lip_seal_inner_top.jpg", 42, 40, kSealBrown, 30, "wedge under the lip"),
    black("lip_seal_inner_top.jpg", 30, 47, "shaft's outline"),
    is(Expect::Magenta, "lip_seal_inner_top.jpg", 10, 48, "shaft's edge"),
    is(Expect::Magenta, "lip_seal_inner_top.jpg", 50, 48, "shaft's edge"),
    black("lip_seal_inner_bottom.jpg", 30, 0, "top row"),
    black("lip_seal_inner_bottom.jpg", 0, 27, "inner face"),
    is(Expect::Blue, "lip_seal_inner_bottom.jpg", 6, 27, "recess beside the seal"),
    near("lip_seal_inner_bottom.jpg", 15, 17, kSealOrange, 30, "lip"),
    near("lip_seal_inner_bottom.jpg", 42, 7, kSealBrown, 30, "wedge over the lip"),
    near("lip_seal_inner_bottom.jpg", 30, 42, kInsertGrey, 30, "insert, bottom"),
    lavender("lip_seal_inner_bottom.jpg", 56, 20, "last column"),
    lavender("lip_seal_inner_bottom.jpg", 56, 40, "last column"),
    black("lip_seal_outer_top.jpg", 0, 20, "recess's back wall"),
    near("lip_seal_outer_top.jpg", 40, 30, kSealOrange, 30, "lip"),
    near("lip_seal_outer_top.jpg", 13, 40, kSealBrown, 30, "wedge under the lip"),
    is(Expect::Grey, "lip_seal_outer_top.jpg", 32, 36, "spring"),
    is(Expect::Blue, "lip_seal_outer_top.jpg", 48, 20, "recess beside the seal"),
    black("lip_seal_outer_top.jpg", 54, 20, "outer face"),
    is(Expect::Magenta, "lip_seal_outer_top.jpg", 30, 48, "shaft's edge"),
    black("lip_seal_outer_bottom.jpg", 30, 0, "top row"),
    near("lip_seal_outer_bottom.jpg", 40, 17, kSealOrange, 30, "lip"),
    near("lip_seal_outer_bottom.jpg", 13, 7, kSealBrown, 30, "wedge over the lip"),
    is(Expect::Blue, "lip_seal_outer_bottom.jpg", 48, 27, "recess beside the seal"),
    black("lip_seal_outer_bottom.jpg", 54, 27, "outer face"),
};

// r, g and b are read only by the Dark and Grey cases. The other cases go through the shared
// helpers.
bool meets(QRgb c, const Probe& p) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  switch (p.expect) {
    case Expect::Near:
      // The largest channel difference from the probe's colour must not exceed its tolerance.
      return distance(c, p.colour) <= p.tolerance;
    case Expect::Black:
      return isBlack(c);
    case Expect::Dark:
      return std::max({r, g, b}) <= 110;
    case Expect::Grey:
      // (180, 175, 170) has a spread of 10 and red 180, so it is grey. (250, 250, 250) fails the
      // upper bound on red, and (60, 60, 60) fails the lower bound. Since the spread is at most
      // 16, bounding red also bounds the other channels within 16 of it.
      return std::max({r, g, b}) - std::min({r, g, b}) <= 16 && r >= 110 && r <= 245;
    case Expect::Blue:
      // Blue must exceed both red and green by 40: (60, 80, 200) passes.
      return isBlue(c);
    case Expect::Magenta:
      return isMagenta(c);
    case Expect::DarkPink:
      // Magenta already needs red and blue 60 above green. Green at 175 or more therefore means
      // red and blue at 235 or more, a pale pink, which this rejects. (200, 100, 190) passes.
      return isMagenta(c) && g < 175;
  }
  // Reached only for a value outside the enumerators, since every case returns.
  return false;
}

// The probed pictures, each once, in the table's order.
std::vector<std::string> probedFiles() {
  // Each file name is kept at its first appearance, so a file appears once however many probes
  // name it.
  std::vector<std::string> files;
  for (const Probe& p : kProbes)
    if (std::find(files.begin(), files.end(), p.file) == files.end()) files.push_back(p.file);
  return files;
}

// One instance per probed file, with the file name as parameter.
class DrawingProbes : public testing::TestWithParam<std::string> {};

TEST_P(DrawingProbes, ShowWhatTheDrawingHasThere) {
  const std::string& file = GetParam();
  // Converted to one format so every probe reads a plain RGB value, even from a greyscale JPEG.
  const QImage img = loadAsset(file).convertToFormat(QImage::Format_RGB32);
  // A missing or undecodable asset stops here, before any probe reads from a null image.
  ASSERT_FALSE(img.isNull()) << file;
  for (const Probe& p : kProbes) {
    // Every instance scans the whole table and keeps only its own file's probes.
    if (file != p.file) continue;
    // A probe outside the picture ends this file's test, because the assertion returns from the
    // test body.
    ASSERT_TRUE(img.valid(p.x, p.y)) << p.x << "," << p.y;
    const QRgb c = img.pixel(p.x, p.y);
    // A failed expectation does not stop the loop, so all of a file's mismatches are reported
    // together.
    EXPECT_TRUE(meets(c, p)) << file << " at " << p.x << "," << p.y << " (" << p.what << ") is "
                             << describe(c);
  }
}

// The parameter list is built when the suite is registered, from probedFiles' order.
INSTANTIATE_TEST_SUITE_P(Pictures, DrawingProbes, testing::ValuesIn(probedFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // The extension is cut off, so "housing_bare.jpg" becomes
                           // "housing_bare". A name without a dot stays whole, because find
                           // returns npos.
                           return info.param.substr(0, info.param.find('.'));
                         });

// The pictures in perspective: their ground, and the colour of what they show.
enum class Family { Blue, Pink, Grey };

// One expectation on a perspective picture: the colour its corners should have, and the family of
// colours whose pixels are counted.
struct Content {
  const char* file;
  Rgb ground;
  Family family;
  // Checked through the mean X of the counted pixels.
  bool massOnTheRight;  // a ring cut in half, open to the left
};

// A file may appear twice with different families, as the plug and shaft pictures do. Each row is
// a separate instance, and contentName keeps their names apart.
const Content kContents[] = {
    {"picture_plug.jpg", kWhite, Family::Blue, false},
    {"picture_plug.jpg", kWhite, Family::Grey, false},
    {"picture_shaft.jpg", kWhite, Family::Blue, false},
    {"picture_shaft.jpg", kWhite, Family::Pink, false},
    {"picture_oring.jpg", kORingPictureGround, Family::Blue, true},
    {"picture_flat_gasket.jpg", kORingPictureGround, Family::Blue, true},
    {"picture_lip_seal.jpg", kLipSealPictureGround, Family::Blue, true},
    {"lip_seal_suggestion.jpg", kWhite, Family::Blue, true},
    {"quad_ring.jpg", kQuadRingGround, Family::Blue, true},
    {"chooser_plug_collar_left.jpg", kButtonFace, Family::Grey, false},
    {"chooser_plug_collar_right.jpg", kButtonFace, Family::Grey, false},
    {"chooser_disc.jpg", kButtonFace, Family::Grey, false},
    {"chooser_shaft_smooth.jpg", kButtonFace, Family::Pink, false},
    {"chooser_shaft_shoulder_right.jpg", kButtonFace, Family::Pink, false},
    {"chooser_shaft_shoulder_left.jpg", kButtonFace, Family::Pink, false},
};

// Failure messages show the parameter as its file name.
void PrintTo(const Content& c, std::ostream* os) {
  *os << c.file;
}

class PerspectivePicture : public testing::TestWithParam<Content> {};

// The ground is checked at two corners, the top left and the bottom right, and must lie within 8
// of the expected colour on every channel.
TEST_P(PerspectivePicture, ShowsItsPartInItsColoursOnItsGround) {
  const Content& c = GetParam();
  const QImage img = loadAsset(c.file).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(img.isNull());
  for (QPoint corner : {QPoint(0, 0), QPoint(img.width() - 1, img.height() - 1)})
    EXPECT_LE(distance(img.pixel(corner), c.ground), 8) << describe(img.pixel(corner));
  int count = 0;
  double sumX = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      // The difference between the largest and smallest channel, used only by the grey family.
      const int spread =
          std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
      // The grey family needs a spread of at most 16, more than 20 away from the ground in some
      // channel, and red above 70. This excludes the ground and near-black outlines such as (40,
      // 40, 40).
      const bool in = c.family == Family::Blue ? isBlue(p)
                      : c.family == Family::Pink
                          ? isMagenta(p)
                          : spread <= 16 && distance(p, c.ground) > 20 && qRed(p) > 70;
      if (in) {
        ++count;
        sumX += x;
      }
    }
  }
  // More than a twelfth of all pixels must belong to the family. For 240 × 180 pixels that means
  // more than 3600, with integer division.
  EXPECT_GT(count, img.width() * img.height() / 12) << "too little of the part's colour";
  // The count check guards the division. When nothing is counted, the expectation above has
  // already failed.
  if (c.massOnTheRight && count > 0) {
    // The mean X of the counted pixels must lie right of the middle: above 100.0 for a width of
    // 200.
    EXPECT_GT(sumX / count, img.width() / 2.0);
  }
}

// The file stem followed by the family, for example "picture_plug_grey". kFamily follows the
// enum's order: Blue, Pink, Grey.
std::string contentName(const testing::TestParamInfo<Content>& info) {
  static const char* const kFamily[] = {"blue", "pink", "grey"};
  const std::string file = info.param.file;
  return file.substr(0, file.find('.')) + "_" + kFamily[static_cast<int>(info.param.family)];
}

// One instance per row of kContents, named by contentName.
INSTANTIATE_TEST_SUITE_P(Pictures, PerspectivePicture, testing::ValuesIn(kContents), contentName);

}  // namespace
}  // namespace obt::artwork::test
