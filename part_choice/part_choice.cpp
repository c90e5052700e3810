#include "main_window/form1.h"
#include "part_choice/chooser.h"

namespace obt {

void Form1::Command1_Click() {}
void Form1::Command2_Click() {}
void Chooser::Command_Click(int) {
  (void)form1_;
}

}  // namespace obt
