// The pointer on the drawings: one mechanism for the press and movement handlers of Image1 to
// Image8 (Image1_MouseDown ... Image8_MouseMove), walking each drawing's blocks and zones, and the
// click handlers of the seal pictures (Image9_Click ... Image39_Click).
#include "placement/placement.h"

#include <string>

#include "main_window/form1.h"
#include "main_window/form1_design.h"
#include "main_window/message_port.h"
#include "placement/zones.h"

namespace obt {
namespace {

bool placing(const DrawingState& v, SealKind kind) {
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

std::string flagText(const DrawingState& v, InstalledFlag flag) {
  return std::to_string(flag.single ? static_cast<int>(v.*flag.single) : v.*flag.integer);
}

void showGasket(Form1& f, const GasketRow& g) {
  const GasketPlacement at = gasketPlacement(g);
  f.show(Ctl::Shape4);
  f.show(Ctl::Shape5);
  f.setTop(Ctl::Shape4, at.upperTop);
  f.setTop(Ctl::Shape5, at.lowerTop);
  f.setLeft(Ctl::Shape4, at.stripsLeft);
  f.setLeft(Ctl::Shape5, at.stripsLeft);
  f.setHeight(Ctl::Shape4, at.height);
  f.setHeight(Ctl::Shape5, at.height);
  f.show(g.patch);
  if (at.fillerLeft) {
    f.show(Ctl::Image34);
    f.setLeft(Ctl::Image34, *at.fillerLeft);
  }
  f.vars().flatGasketSeat = g.seat;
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
  f.setFillColour(Ctl::Shape2, colour);
  f.setFillColour(Ctl::Shape3, colour);
  const auto place = [&](Ctl groove, Ctl picture) {
    const ControlState& pic = f.ctl(picture);
    f.setTop(groove, pic.top - 200);
    f.setLeft(groove, p.extra == Extra::GroovesLeftAligned
                          ? pic.left
                          : pic.width + pic.left - f.ctl(groove).width);
  };
  place(Ctl::Shape2, p.pictures[0]);
  place(Ctl::Shape3, p.pictures[1]);
}

void showPosition(Form1& f, const DrawingZones& d, const SealPositionInfo& p) {
  for (int i = 0; i < p.pictureCount; ++i) f.show(p.pictures[static_cast<std::size_t>(i)]);
  if (p.extra == Extra::GroovesLeftAligned || p.extra == Extra::GroovesRightAligned)
    showGrooves(f, p, d.partColour);
  else if (p.extra == Extra::Gasket)
    showGasket(f, *d.gasket);
}

void hidePosition(Form1& f, const DrawingZones& d, const SealPositionInfo& p) {
  for (int i = 0; i < p.pictureCount; ++i) f.hide(p.pictures[static_cast<std::size_t>(i)]);
  if (p.extra == Extra::GroovesLeftAligned || p.extra == Extra::GroovesRightAligned) {
    f.hide(Ctl::Shape2);
    f.hide(Ctl::Shape3);
  } else if (p.extra == Extra::Gasket) {
    hideGasket(f, *d.gasket);
  }
}

}  // namespace

// Every mouse button places alike.
void drawingMouseDown(Form1& f, Ctl c, float x, float y, MessagePort& port) {
  const DrawingZones* d = drawingZones(c);
  if (!d) return;
  // Every position whose zone holds the pointer acts: there is no early stop.
  for (const Block& b : d->blocks) {
    const SealPositionInfo& p = info(b.position);
    if (!placing(f.vars(), p.kind)) continue;
    const std::optional<int> row = b.press.rowHolding(x, y);
    if (!row) continue;
    showPosition(f, *d, p);
    const int value = p.pressValueOn(c);
    if (d->lipFlagBeforeDisplacement) {
      writeFlag(f.vars(), p.flag, value);
      if (b.echoesFlagOnUpperRow && *row == 0)
        port.messageBox(flagText(f.vars(), p.flag), kProgramTitle, MsgIcon::None);
      for (Ctl h : displacedBy(b.position)) f.hide(h);
    } else {
      for (Ctl h : displacedBy(b.position)) f.hide(h);
      writeFlag(f.vars(), p.flag, value);
    }
  }
}

void drawingMouseMove(Form1& f, Ctl c, float x, float y) {
  const DrawingZones* d = drawingZones(c);
  if (!d) return;
  bool shaftGroovesCleared = false;
  for (const Block& b : d->blocks) {
    const SealPositionInfo& p = info(b.position);
    if (!placing(f.vars(), p.kind)) continue;
    if (d->hidesShaftGroovesOnMove && p.kind == SealKind::ORing && !shaftGroovesCleared) {
      // The shaft-groove O-rings previewed over the shaft piece go once the pointer leaves it.
      shaftGroovesCleared = true;
      for (SealPosition s : {SealPosition::ShaftGrooveOuter, SealPosition::ShaftGrooveInner})
        if (!isInstalled(f.vars(), info(s).flag)) hidePosition(f, *d, info(s));
    }
    // An installed position is left as it is.
    if (isInstalled(f.vars(), p.flag)) continue;
    if (b.hover.holds(x, y))
      showPosition(f, *d, p);
    else
      hidePosition(f, *d, p);
  }
}

void sealPictureClick(Form1& f, Ctl c) {
  if (const std::optional<SealPosition> p = positionInstalledByClick(c))
    writeFlag(f.vars(), info(*p).flag, 1);
}

}  // namespace obt
