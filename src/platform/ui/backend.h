// SPDX-License-Identifier: MIT
// The one switch point between the window backends: the backend a target is
// built for (its compile definition DENTAKU_UI_<NAME>, set by the build for each
// dentaku_ui_<name> library) gives TForm, TEdit, TButton and the toolkit's part
// of the process, GuardedApplication. Everything else of the class library is
// shared and names no toolkit.
#pragma once

#if defined(DENTAKU_UI_QT)
#include "platform/ui/qt/guarded_application.h"
#include "platform/ui/qt/tbutton.h"
#include "platform/ui/qt/tedit.h"
#include "platform/ui/qt/tform.h"
#elif defined(DENTAKU_UI_WIN32)
#include "platform/ui/win32/guarded_application.h"
#include "platform/ui/win32/tbutton.h"
#include "platform/ui/win32/tedit.h"
#include "platform/ui/win32/tform.h"
#elif defined(DENTAKU_UI_WEB)
#include "platform/ui/web/guarded_application.h"
#include "platform/ui/web/tbutton.h"
#include "platform/ui/web/tedit.h"
#include "platform/ui/web/tform.h"
#elif defined(DENTAKU_UI_HEADLESS)
#include "platform/ui/headless/guarded_application.h"
#include "platform/ui/headless/tbutton.h"
#include "platform/ui/headless/tedit.h"
#include "platform/ui/headless/tform.h"
#else
#error "no window backend: build against one of the dentaku_ui_<name> libraries"
#endif
