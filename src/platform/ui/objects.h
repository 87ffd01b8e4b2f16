// SPDX-License-Identifier: MIT
// TObject and TComponent: the base of every form and control, and the type of
// a handler's sender. A backend whose toolkit has an object tree names its
// own classes in <backend>/objects.h; the others share plain_objects.h. The
// build names the one this library takes (DENTAKU_UI_OBJECTS, beside the
// backend's pieces: see backend.h).
#pragma once

#if !defined(DENTAKU_UI_OBJECTS)
#error "no window backend: build against one of the dentaku_ui_<name> libraries"
#endif
#include DENTAKU_UI_OBJECTS
