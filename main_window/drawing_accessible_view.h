#pragma once
// What assistive technologies see of the drawing canvas: besides its windowed children, each shown
// label of the drawing (the hint line and the result marks), which the canvas paints itself, as a
// static text named by what it reads.

namespace obt {

class DrawingCanvas;

// Lets Qt's accessibility find the canvas's interface; idempotent.
void installDrawingAccessibility();

// While an assistive technology listens, tells it which drawing labels appeared, vanished or
// changed their text since the last call; the canvas calls it when a label's look changed.
void drawingLabelsChanged(DrawingCanvas* canvas);

}  // namespace obt
