// SPDX-License-Identifier: MIT
// The toolkit's floor: the least a Qt Widgets program needs to show the same
// window as dentaku, one line edit and 17 push buttons with the same captions
// at the same places, and nothing of dentaku's own (no description, no
// binding, no font substitutes, no scroll area, no icon). bench/qt/startup.sh
// sets dentaku's start-up time and memory beside this program's.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Floor");
  window.setGeometry(447, 128, 280, 332);
  auto* edit = new QLineEdit("0", &window);
  edit->setGeometry(16, 72, 225, 20);
  const struct {
    const char* caption;
    int left, top, width;
  } keys[] = {{"1", 16, 128, 57},  {"2", 80, 128, 65},  {"3", 152, 128, 73}, {"4", 16, 168, 57},
              {"5", 80, 168, 65},  {"6", 152, 168, 73}, {"7", 16, 208, 57},  {"8", 80, 208, 65},
              {"9", 152, 208, 73}, {"+", 232, 128, 33}, {"-", 232, 168, 33}, {"×", 232, 208, 33},
              {"÷", 232, 248, 33}, {"＝", 80, 248, 65}, {".", 192, 248, 33}, {"AC", 152, 248, 33},
              {"0", 16, 248, 57}};
  for (const auto& key : keys)
    (new QPushButton(QString::fromUtf8(key.caption), &window))
        ->setGeometry(key.left, key.top, key.width, 33);
  window.show();
  return app.exec();
}
