// SPDX-License-Identifier: MIT
#include "platform/ui/qt/fonts.h"

#include "platform/ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <string_view>
#include <utility>
#include <vector>

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void InstallFontSubstitutes() {
  const QStringList installed = QFontDatabase::families();
  // Each Japanese family is classified once here, since the list is gone through again for every
  // missing face.
  std::vector<std::pair<QString, FaceKind>> japanese;
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
    japanese.emplace_back(family, KindOfFace(family.toStdString()));
  for (const StandInFace& face : StandInFaces) {
    const QString name = FromUtf8(face.windowsFace);
    if (installed.contains(name, Qt::CaseInsensitive))
      continue;
    QStringList substitutes;
    if (const QString standIn = FromUtf8(face.standIn); installed.contains(standIn))
      substitutes << standIn;
    for (const auto& [family, kind] : japanese)
      if (kind == face.kind && !substitutes.contains(family))
        substitutes << family;
    QFont::insertSubstitutions(name, substitutes);
  }
}
