#pragma once
// Placing seals: the seal-kind buttons, and the pointer on the drawings. Each operation is one
// mechanism for several handlers of the design, named with each.
#include "main_window/controls.h"
#include "placement/catalogue.h"

namespace obt {

class Form1;
class MessagePort;

// Command3_Click "Torique", Command5_Click "Plat" and Command4_Click "A lèvre": the kind the
// drawing's handlers place from now on, and its hint. A lip seal on a plug is advised against.
void chooseSealKind(Form1& f, SealKind kind, MessagePort& port);

// Image1_MouseDown .. Image8_MouseDown: a press on a drawing (X and Y in twips relative to it)
// shows the positions of the chosen kind whose zone holds the pointer and writes their flags.
// Nothing for another control.
void drawingMouseDown(Form1& f, Ctl drawing, float x, float y, MessagePort& port);

// Image1_MouseMove .. Image8_MouseMove: the hover preview of the chosen kind. Nothing for another
// control.
void drawingMouseMove(Form1& f, Ctl drawing, float x, float y);

// Image9_Click .. Image39_Click: a click on a shown seal picture installs its position. Nothing for
// another control.
void sealPictureClick(Form1& f, Ctl picture);

}  // namespace obt
