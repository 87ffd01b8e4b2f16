// SPDX-License-Identifier: MIT
#pragma once

// Applies the stand-in faces (platform/ui/fonts.h) as Qt's substitutions: for
// each Windows face that is not installed, Qt draws with its stand-in, then
// with the other installed Japanese faces of the same kind. Needs a running
// QGuiApplication.
void InstallFontSubstitutes();
