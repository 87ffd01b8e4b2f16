// SPDX-License-Identifier: MIT
// TForm on the plain Win32 API: a top-level window built from the window
// description the build generates from the .ui file (described.h); its texts
// are UTF-8, made wide here.
//
// It keeps the window's keyboard rules (backend.h) by the dialog manager: the
// message loop hands every message to IsDialogMessageW, and the form carries
// out what it asks (WM_NEXTDLGCTL), in the creation order; the arrow keys on a
// key go to the next or previous control, since the controls form one group.
// Every message of the form or a control is dispatched inside the guard.
#pragma once

#include "platform/ui/described.h"

#include <windows.h>

class TForm;

// A control on a form: an EDIT or BUTTON window, subclassed so that its
// messages too run inside the guard. The window's user data is the control,
// which knows its form and its place in the tab order: a click finds its
// handler without a search.
class TControl : public DescribedControl<TForm> {
public:
  ~TControl() override;

  HWND Handle() const { return handle_; }
  // The control's identifier in WM_COMMAND.
  int Id() const { return GetDlgCtrlID(handle_); }

protected:
  friend class TForm;
  // Messages the control handles before (or instead of) the system's class.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CallSystemProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
  static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM);

  HWND handle_ = nullptr;
  WNDPROC systemProc_ = nullptr;
};

class TForm : public DescribedForm<TForm, TControl> {
public:
  explicit TForm(TComponent* owner = nullptr);
  ~TForm() override;

  HWND Handle() const { return handle_; }

  // Creates the (hidden) window with the description's caption, place, outer
  // size, colour and font. Throws std::runtime_error when the system cannot
  // make the window (the description's values were checked when it was built).
  void ApplyDescription(const FormDescription& description);

  // The font every control of the window uses.
  HFONT Font() const { return font_; }
  // The resolution the window is laid out for (the description's sizes are
  // given at its PixelsPerInch); it follows the window's monitor
  // (WM_DPICHANGED).
  unsigned Dpi() const { return dpi_; }

  // Shows the window in its normal state and activates it.
  void Show();

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
  friend class DescribedForm<TForm, TControl>;
  static LRESULT CALLBACK FormProc(HWND, UINT, WPARAM, LPARAM);
  // Makes control's window, of its class's window class and styles, on the
  // form's client area at the form's resolution.
  template <class T>
  void PlaceControl(T& control) {
    PlaceControl(control, T::WindowClass, T::Style, T::ExStyle);
  }
  void PlaceControl(TControl& control, const wchar_t* windowClass, DWORD style, DWORD exStyle);
  // The system's number of a description's character set.
  static DWORD CharsetNumber(Charset charset);
  // The messages of WindowProc, each kind in a function of its own.
  LRESULT Activated(WPARAM wParam);
  LRESULT Coloured(UINT message, WPARAM wParam);
  // The control of this form whose window is handle, or null.
  TControl* ControlOf(HWND handle) const;
  void MoveFocus(HWND to, bool byKeyboard);
  void UpdateScrollBars();
  void Scroll(int bar, WORD request);
  void ScrollClient(int dx, int dy);
  // Font, controls and scroll bars at dpi, from the description (dpi.h).
  void ScaleTo(unsigned dpi);

  HWND handle_ = nullptr;
  HFONT font_ = nullptr;
  unsigned dpi_ = USER_DEFAULT_SCREEN_DPI;
  HWND lastFocus_ = nullptr; // the control that had the focus when the window was left
  SIZE extent_{};            // the controls' extent from the client area's corner
  POINT scrolled_{};         // how far the client area is scrolled
};
