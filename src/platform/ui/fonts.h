// SPDX-License-Identifier: MIT
// The faces that stand in for the Windows faces a description may name, where
// those are not installed (a Linux desktop): the policy every Linux backend
// applies through its toolkit's own substitution. For each Windows face, first
// Debian's face of the same metrics (fonts-ipafont: IPAPGothic for
// "ＭＳ Ｐゴシック"), then any other installed Japanese face of the same kind
// (gothic or mincho), in the toolkit's order.
#pragma once

#include <algorithm>
#include <string_view>

enum class FaceKind { Gothic, Mincho };

struct StandInFace {
  std::string_view windowsFace; // UTF-8
  std::string_view standIn;     // the installed face of the same metrics
  FaceKind kind;
};

inline constexpr StandInFace StandInFaces[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic", FaceKind::Gothic},
    {"MS PGothic", "IPAPGothic", FaceKind::Gothic},
    {"ＭＳ ゴシック", "IPAGothic", FaceKind::Gothic},
    {"MS Gothic", "IPAGothic", FaceKind::Gothic},
    {"MS UI Gothic", "IPAPGothic", FaceKind::Gothic},
    {"ＭＳ Ｐ明朝", "IPAPMincho", FaceKind::Mincho},
    {"MS PMincho", "IPAPMincho", FaceKind::Mincho},
    {"ＭＳ 明朝", "IPAMincho", FaceKind::Mincho},
    {"MS Mincho", "IPAMincho", FaceKind::Mincho},
};

// The kind an installed Japanese face is by its family name (UTF-8): gothic
// when it says Gothic or Sans (in any case) or ゴシック, else mincho.
inline FaceKind KindOfFace(std::string_view family) {
  const auto says = [family](std::string_view word) { // word in lower case
    const auto sameLetter = [](char c, char lower) {
      return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == lower;
    };
    return std::search(family.begin(), family.end(), word.begin(), word.end(), sameLetter) !=
           family.end();
  };
  return says("gothic") || says("sans") || family.find("ゴシック") != std::string_view::npos
             ? FaceKind::Gothic
             : FaceKind::Mincho;
}
