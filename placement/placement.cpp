// The pointer on the drawings: one mechanism for the press and movement handlers of Image1 to
// Image8 (Image1_MouseDown ... Image8_MouseMove), walking each drawing's blocks and zones, and the
// click handlers of the seal pictures (Image9_Click ... Image39_Click).
#include <string>

#include "main_window/form1.h"
#include "placement/catalogue.h"
#include "placement/zones.h"

namespace obt {
namespace {

bool placing(const Form1Variables& v, SealKind kind) {
  switch (kind) {
    case SealKind::ORing:
      return v.placingORing == 1;
    case SealKind::FlatGasket:
      return v.placingFlatGasket == 1;
    case SealKind::LipSeal:
      return v.placingLipSeal == 1;
  }
  return false;
}

std::string flagText(const Form1Variables& v, InstalledFlag flag) {
  return std::to_string(flag.single ? static_cast<int>(v.*flag.single) : v.*flag.integer);
}

void showGasket(Form1& f, const GasketRow& g) {
  ControlState& upper = f.ctl(Ctl::Shape4);
  ControlState& lower = f.ctl(Ctl::Shape5);
  const ControlState& patch = f.ctl(g.patch);
  f.show(Ctl::Shape4);
  f.show(Ctl::Shape5);
  upper.top = g.upperTop;
  lower.top = g.lowerTop;
  upper.left = g.stripsRightOfPatch ? patch.left + patch.width : g.left;
  lower.left = upper.left;
  upper.height = g.height;
  lower.height = upper.height;
  f.show(g.patch);
  if (g.filler != GasketFiller::None) {
    ControlState& filler = f.ctl(Ctl::Image34);
    f.show(Ctl::Image34);
    filler.left = g.filler == GasketFiller::LeftOfPatch ? patch.left - filler.width
                                                        : patch.left + patch.width;
  }
  f.flatGasketSeat = g.seat;
}

void hideGasket(Form1& f, const GasketRow& g) {
  f.hide(Ctl::Shape4);
  f.hide(Ctl::Shape5);
  f.hide(g.patch);
  if (g.filler != GasketFiller::None) f.hide(Ctl::Image34);
}

// The grooves take the colour of the part and stand 200 twips above their O-ring pictures.
void showGrooves(Form1& f, const SealPositionInfo& p, Colour colour) {
  f.show(Ctl::Shape2);
  f.show(Ctl::Shape3);
  f.ctl(Ctl::Shape2).backColour = colour;
  f.ctl(Ctl::Shape3).backColour = colour;
  const auto place = [&](Ctl groove, Ctl picture) {
    ControlState& g = f.ctl(groove);
    const ControlState& pic = f.ctl(picture);
    g.top = pic.top - 200;
    g.left = p.extra == Extra::GroovesLeftAligned ? pic.left : pic.width + pic.left - g.width;
  };
  place(Ctl::Shape2, p.pictures[0]);
  place(Ctl::Shape3, p.pictures[1]);
}

void showPosition(Form1& f, const DrawingBlocks& d, const SealPositionInfo& p) {
  for (int i = 0; i < p.pictureCount; ++i) f.show(p.pictures[static_cast<std::size_t>(i)]);
  if (p.extra == Extra::GroovesLeftAligned || p.extra == Extra::GroovesRightAligned)
    showGrooves(f, p, d.partColour);
  else if (p.extra == Extra::Gasket)
    showGasket(f, *d.gasket);
}

void hidePosition(Form1& f, const DrawingBlocks& d, const SealPositionInfo& p) {
  for (int i = 0; i < p.pictureCount; ++i) f.hide(p.pictures[static_cast<std::size_t>(i)]);
  if (p.extra == Extra::GroovesLeftAligned || p.extra == Extra::GroovesRightAligned) {
    f.hide(Ctl::Shape2);
    f.hide(Ctl::Shape3);
  } else if (p.extra == Extra::Gasket) {
    hideGasket(f, *d.gasket);
  }
}

}  // namespace

// The button and the shift state are not read: every button places alike.
void Form1::mouseDown(Ctl c, int, int, float x, float y) {
  const DrawingBlocks* d = drawingBlocks(c);
  if (!d) return;
  // Every position whose zone holds the pointer acts: there is no early stop.
  for (const Block& b : d->blocks) {
    const SealPositionInfo& p = info(b.position);
    if (!placing(*this, p.kind)) continue;
    const std::optional<int> row = b.press.rowHolding(x, y);
    if (!row) continue;
    showPosition(*this, *d, p);
    const int value = p.pressValueOn(c);
    if (d->lipFlagBeforeDisplacement) {
      writeFlag(*this, p.flag, value);
      if (b.echoesFlagOnUpperRow && *row == 0)
        port().messageBox(flagText(*this, p.flag), kProgramTitle, MsgIcon::None);
      for (Ctl h : displacedBy(b.position)) hide(h);
    } else {
      for (Ctl h : displacedBy(b.position)) hide(h);
      writeFlag(*this, p.flag, value);
    }
  }
}

void Form1::mouseMove(Ctl c, int, int, float x, float y) {
  const DrawingBlocks* d = drawingBlocks(c);
  if (!d) return;
  bool shaftGroovesCleared = false;
  for (const Block& b : d->blocks) {
    const SealPositionInfo& p = info(b.position);
    if (!placing(*this, p.kind)) continue;
    if (d->hidesShaftGroovesOnMove && p.kind == SealKind::ORing && !shaftGroovesCleared) {
      // The shaft-groove O-rings previewed over the shaft piece go once the pointer leaves it.
      shaftGroovesCleared = true;
      for (SealPosition s : {SealPosition::ShaftGrooveOuter, SealPosition::ShaftGrooveInner})
        if (!isInstalled(*this, info(s).flag)) hidePosition(*this, *d, info(s));
    }
    // An installed position is left as it is.
    if (isInstalled(*this, p.flag)) continue;
    if (b.hover.holds(x, y))
      showPosition(*this, *d, p);
    else
      hidePosition(*this, *d, p);
  }
}

void Form1::click(Ctl c) {
  if (const std::optional<SealPosition> p = positionInstalledByClick(c))
    writeFlag(*this, info(*p).flag, 1);
}

}  // namespace obt
