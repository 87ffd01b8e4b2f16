// SPDX-License-Identifier: MIT
// The stand-in faces of the Windows faces: every one has a stand-in of its own
// kind, and the kind of an installed face is read from its family name.
#include "platform/ui/fonts.h"

#include <gtest/gtest.h>

TEST(StandInFaces, EachStandsInWithAFaceOfItsOwnKind) {
  for (const StandInFace& face : StandInFaces) {
    SCOPED_TRACE(face.windowsFace);
    EXPECT_EQ(KindOfFace(face.standIn), face.kind);
  }
}

TEST(StandInFaces, KindOfAFaceByItsFamilyName) {
  const struct {
    const char* family;
    FaceKind kind;
  } rows[] = {
      {"IPAPGothic", FaceKind::Gothic}, {"Noto Sans CJK JP", FaceKind::Gothic},
      {"VL Gothic", FaceKind::Gothic},  {"TAKAOGOTHIC", FaceKind::Gothic},
      {"sans", FaceKind::Gothic},       {"ＭＳ Ｐゴシック", FaceKind::Gothic},
      {"IPAMincho", FaceKind::Mincho},  {"Noto Serif CJK JP", FaceKind::Mincho},
      {"ＭＳ 明朝", FaceKind::Mincho},  {"Goth", FaceKind::Mincho},
      {"", FaceKind::Mincho},
  };
  for (const auto& row : rows)
    EXPECT_EQ(KindOfFace(row.family), row.kind) << row.family;
}
