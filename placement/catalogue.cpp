/*
 * Lays out each seal position's fixed data and gives access to its installed flag in DrawingState.
 * An InstalledFlag points at either a float member (single) or an int16 member (integer).
 * isInstalled and writeFlag choose by whether single is set, so exactly one of the two must be
 * set, and integer must be non-null whenever single is not. Every row but CollarFaceInside uses an
 * integer flag. positionInstalledByClick maps a clicked picture to the position whose flag it
 * sets. Several pictures share one position: Image14 and Image15 both install CornerOuter.
 */
#include "placement/catalogue.h"

#include <algorithm>

namespace obt {

bool isInstalled(const DrawingState& v, InstalledFlag flag) {
  // Only exactly 1 counts as installed: a float 1.0f or an int16 1; 0, 2 or 0.5f do not.
  return flag.single ? v.*flag.single == 1.0f : v.*flag.integer == 1;
}

// value is converted to the flag's own type: writing 1 stores 1.0f for CollarFaceInside and int16
// 1 elsewhere.
void writeFlag(DrawingState& v, InstalledFlag flag, int value) {
  if (flag.single)
    v.*flag.single = static_cast<float>(value);
  else
    v.*flag.integer = static_cast<std::int16_t>(value);
}

namespace {

using V = DrawingState;
// Written as _ in the table so a column reads at a glance which part drawings lack the position.
constexpr std::int8_t _ = kNotOffered;
using enum SealKind;
using enum Extra;

// Builds the integer kind of flag, leaving single null so that isInstalled and writeFlag take the
// int16 member.
constexpr InstalledFlag flag(std::int16_t V::*member) {
  return {.integer = member};
}

}  // namespace

// clang-format off
const std::array<SealPositionInfo, kSealPositionCount> kCatalogue = {{
  // name, kind, pictures in number order, their count, what completes them, installed flag,
  // and what a press writes on Image1 .. Image8 (_ where the drawing does not offer the position)
  {"LipSealInnerEnd",     LipSeal,    kLipSealInnerEndPictures,    2, None,                flag(&V::lipSealInnerEndInstalled),           {1, _, _, _, _, _, 0, 0}},
  {"LipSealOuterEnd",     LipSeal,    kLipSealOuterEndPictures,    2, None,                flag(&V::lipSealOuterEndInstalled),           {1, _, _, _, _, _, 0, 0}},
  {"ShaftGrooveInner",    ORing,      {Ctl::Image10},              1, None,                flag(&V::shaftGrooveInnerInstalled),          {_, _, _, _, _, 0, 0, 0}},
  {"ShaftGrooveOuter",    ORing,      {Ctl::Image9},               1, None,                flag(&V::shaftGrooveOuterInstalled),          {_, _, _, _, _, 0, 0, 0}},
  {"SpigotGrooveInner",   ORing,      {Ctl::Image11},              1, None,                flag(&V::spigotGrooveInnerInstalled),         {_, _, _, _, 0, _, _, _}},
  {"SpigotGrooveOuter",   ORing,      {Ctl::Image18},              1, None,                flag(&V::spigotGrooveOuterInstalled),         {_, _, _, 0, _, _, _, _}},
  {"BoreGrooveInner",     ORing,      {Ctl::Image13},              1, None,                flag(&V::boreGrooveInnerInstalled),           {1, 0, 0, 0, _, _, _, _}},
  {"BoreGrooveOuter",     ORing,      {Ctl::Image12},              1, None,                flag(&V::boreGrooveOuterInstalled),           {1, 0, 0, _, 0, _, _, _}},
  {"BoreCirclePairInner", ORing,      {Ctl::Image19, Ctl::Image20}, 2, None,                flag(&V::boreCirclePairInnerInstalled),       {_, _, _, _, _, _, 0, 0}},
  {"BoreCirclePairOuter", ORing,      {Ctl::Image21, Ctl::Image22}, 2, None,                flag(&V::boreCirclePairOuterInstalled),       {_, _, _, _, _, _, 0, 0}},
  {"CornerInner",         ORing,      {Ctl::Image16, Ctl::Image17}, 2, None,                flag(&V::cornerInnerInstalled),               {_, _, _, _, 0, _, _, _}},
  {"CornerOuter",         ORing,      {Ctl::Image14, Ctl::Image15}, 2, None,                flag(&V::cornerOuterInstalled),               {_, _, _, 0, _, _, _, _}},
  {"HousingFaceInner",    ORing,      {Ctl::Image23, Ctl::Image24}, 2, None,                flag(&V::housingFaceInnerInstalled),          {_, _, 0, _, 0, _, _, 0}},
  {"HousingFaceOuter",    ORing,      {Ctl::Image25, Ctl::Image26}, 2, None,                flag(&V::housingFaceOuterInstalled),          {_, 0, _, 0, _, _, 0, _}},
  {"CollarFaceInside",    ORing,      {Ctl::Image27, Ctl::Image28}, 2, GroovesRightAligned, {.single = &V::collarFaceInsideInstalled},    {_, _, 0, _, 0, _, _, 0}},
  {"CollarFaceOutside",   ORing,      {Ctl::Image29, Ctl::Image30}, 2, GroovesLeftAligned,  flag(&V::collarFaceOutsideInstalled),         {_, 0, _, 0, _, _, 0, _}},
  {"FaceGasket",          FlatGasket, {},                          0, Gasket,              flag(&V::faceGasketInstalled),                {_, 0, 0, 1, 0, _, 0, 0}},
}};

// Each click sets the flag of the position it draws. The flat gasket's patches Image31, Image32
// and Image35 install it too, so that a gasket can be kept on every drawing that offers one.
const std::array<ClickInstall, 31> kClickInstalls = {{
  {Ctl::Image9,  SealPosition::ShaftGrooveOuter},    {Ctl::Image10, SealPosition::ShaftGrooveInner},
  {Ctl::Image11, SealPosition::SpigotGrooveInner},   {Ctl::Image12, SealPosition::BoreGrooveOuter},
  {Ctl::Image13, SealPosition::BoreGrooveInner},     {Ctl::Image14, SealPosition::CornerOuter},
  {Ctl::Image15, SealPosition::CornerOuter},         {Ctl::Image16, SealPosition::CornerInner},
  {Ctl::Image17, SealPosition::CornerInner},         {Ctl::Image18, SealPosition::SpigotGrooveOuter},
  {Ctl::Image19, SealPosition::BoreCirclePairInner}, {Ctl::Image20, SealPosition::BoreCirclePairInner},
  {Ctl::Image21, SealPosition::BoreCirclePairOuter}, {Ctl::Image22, SealPosition::BoreCirclePairOuter},
  {Ctl::Image23, SealPosition::HousingFaceInner},    {Ctl::Image24, SealPosition::HousingFaceInner},
  {Ctl::Image25, SealPosition::HousingFaceOuter},    {Ctl::Image26, SealPosition::HousingFaceOuter},
  {Ctl::Image27, SealPosition::CollarFaceInside},    {Ctl::Image28, SealPosition::CollarFaceInside},
  {Ctl::Image29, SealPosition::CollarFaceOutside},   {Ctl::Image30, SealPosition::CollarFaceOutside},
  {Ctl::Image31, SealPosition::FaceGasket},          {Ctl::Image32, SealPosition::FaceGasket},
  {Ctl::Image33, SealPosition::FaceGasket},          {Ctl::Image34, SealPosition::FaceGasket},
  {Ctl::Image35, SealPosition::FaceGasket},          {Ctl::Image36, SealPosition::LipSealInnerEnd},
  {Ctl::Image37, SealPosition::LipSealInnerEnd},     {Ctl::Image38, SealPosition::LipSealOuterEnd},
  {Ctl::Image39, SealPosition::LipSealOuterEnd},
}};
// clang-format on

std::optional<SealPosition> positionInstalledByClick(Ctl c) {
  // Linear search on the picture, first match wins. Each picture appears once in the 31 entries,
  // which span Image9 to Image39.
  const auto* it = std::ranges::find(kClickInstalls, c, &ClickInstall::picture);
  // A picture outside the table, such as Image1 or Image8, installs nothing.
  if (it == kClickInstalls.end()) return std::nullopt;
  return it->position;
}

}  // namespace obt
