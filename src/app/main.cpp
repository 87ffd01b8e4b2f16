// The entry function: builds the application, creates the main window, runs
// the loop, and returns 0 whatever happens.
#include "Unit1.h"
#include "tapplication.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication qtApplication(argc, argv);
  TApplication application(argc > 0 ? argv[0] : "dentaku");
  application.Guard([&] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
  return 0;
}
