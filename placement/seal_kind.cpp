#include "main_window/form1.h"

namespace obt {

void Form1::Command3_Click() {}
void Form1::Command4_Click() {}
void Form1::Command5_Click() {}

}  // namespace obt
