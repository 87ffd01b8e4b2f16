// SPDX-License-Identifier: MIT
#include "platform/ui/qt/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// Checks a fixed table of faces against the families Qt finds installed and registers an ordered
// substitute list for each missing one; installed faces are skipped.
void InstallFontSubstitutes() {
  struct Face {
    const char* windowsName; // UTF-8
    const char* debianName;
    bool gothic;
  };
  static constexpr Face faces[] = {
      {"ＭＳ Ｐゴシック", "IPAPGothic", true}, {"MS PGothic", "IPAPGothic", true},
      {"ＭＳ ゴシック", "IPAGothic", true},    {"MS Gothic", "IPAGothic", true},
      {"MS UI Gothic", "IPAPGothic", true},    {"ＭＳ Ｐ明朝", "IPAPMincho", false},
      {"MS PMincho", "IPAPMincho", false},     {"ＭＳ 明朝", "IPAMincho", false},
      {"MS Mincho", "IPAMincho", false},
  };
  const QStringList installed = QFontDatabase::families();
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  // Judged by name alone: a family with none of these words, such as IPAMincho, counts as not
  // gothic and is offered only for the Mincho faces.
  const auto isGothic = [](const QString& family) {
    return family.contains(u"Gothic", Qt::CaseInsensitive) ||
           family.contains(u"Sans", Qt::CaseInsensitive) || family.contains(u"ゴシック");
  };
  for (const Face& face : faces) {
    const QString name = QString::fromUtf8(face.windowsName);
    if (installed.contains(name, Qt::CaseInsensitive))
      continue;
    QStringList substitutes;
    // Goes in first because Qt tries substitutes in order; the loop below skips it, so it is not
    // listed twice.
    if (installed.contains(QLatin1String(face.debianName)))
      substitutes << QLatin1String(face.debianName);
    for (const QString& family : japanese)
      if (isGothic(family) == face.gothic && !substitutes.contains(family))
        substitutes << family;
    QFont::insertSubstitutions(name, substitutes);
  }
}
