#include "main_window/form1.h"

namespace obt {

void Form1::mouseDown(Ctl, int, int, float, float) {}
void Form1::mouseMove(Ctl, int, int, float, float) {}
void Form1::click(Ctl) {}

}  // namespace obt
