// SPDX-License-Identifier: MIT
// The accessible name and description the window description gives each
// control, handed to Windows' accessibility API, so that a screen reader reads
// "表示" for the display and the keys by their Japanese names rather than by
// their captions. They are dynamic annotations of the control's own window
// (its client object, OBJID_CLIENT with CHILDID_SELF), set when the control is
// made and cleared before its window goes. The boxes are the system's own and
// keep the system's accessibility.
//
// The annotations go through a replaceable AccessibilityAnnotator: none by
// default (a window that is never shown, as in dentaku-keys, pays nothing for
// them); the program uses the system's, oleacc's IAccPropServices; a test puts
// in its own to see the calls.
#pragma once

#include <windows.h>

#include <string>

struct ControlDescription;

// The two calls of IAccPropServices that the controls need.
class AccessibilityAnnotator {
public:
  virtual ~AccessibilityAnnotator() = default;
  virtual HRESULT SetHwndPropStr(HWND window, DWORD objectId, DWORD childId, const GUID& property,
                                 const wchar_t* text) = 0;
  virtual HRESULT ClearHwndProps(HWND window, DWORD objectId, DWORD childId, const GUID* properties,
                                 int count) = 0;
};

// The annotator in use (nullptr: none), and a new one; returns the one it replaces.
AccessibilityAnnotator* CurrentAccessibilityAnnotator();
AccessibilityAnnotator* UseAccessibilityAnnotator(AccessibilityAnnotator* annotator);

// The system's annotator: oleacc's IAccPropServices, on this thread's COM
// apartment (started here if the thread has none). nullptr where the system
// has none.
AccessibilityAnnotator* SystemAccessibilityAnnotator();

// Annotates window, the control d describes, with d's accessible name and
// description (a missing or empty one is left to the system). Failures are
// not errors: the control then reads as its caption.
void AnnotateControl(HWND window, const ControlDescription& d);
// Clears what AnnotateControl set on window.
void ClearControlAnnotations(HWND window);

// A text of the window description, as the wide API takes it.
std::wstring DescriptionText(const wchar_t* text);
