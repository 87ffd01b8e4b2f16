// SPDX-License-Identifier: MIT
// Writes the application's icon, drawn as XPM text in dentaku.xpm, as the PNG
// that the desktop's icon theme takes: icon-png <in.xpm> <out.png>.
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <in.xpm> <out.png>\n", argv[0]);
    return 2;
  }
  const QImage icon(QString::fromLocal8Bit(argv[1]), "XPM");
  if (icon.isNull() || !icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: cannot turn %s into %s\n", argv[0], argv[1], argv[2]);
    return 1;
  }
  return 0;
}
