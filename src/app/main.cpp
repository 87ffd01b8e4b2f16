// SPDX-License-Identifier: MIT
// The entry function: builds the application, creates the main window, runs
// the loop, and returns 0 whatever happens. The program reads nothing of its
// own from the command line or the environment (nor does Qt: see
// ToolkitProcess).
#include "app/Unit1.h"
#include "app/icon.h"
#include "platform/ui/tapplication.h"

int main(int argc, char* argv[]) {
  ToolkitProcess toolkit(argc, argv);
  toolkit.StartProgram();
  TApplication application(ExecutablePath());
  application.SetIcon(DentakuIcon());
  application.Guard([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
  return 0;
}
