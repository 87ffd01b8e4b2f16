// SPDX-License-Identifier: MIT
#pragma once

// For each Windows face that is not installed ("ＭＳ Ｐゴシック" and its
// relatives), tells Qt to draw with Debian's face of the same metrics
// (IPAPGothic for "ＭＳ Ｐゴシック"), then with any other Japanese face of the same
// kind. Needs a running QGuiApplication.
void InstallFontSubstitutes();
