// SPDX-License-Identifier: MIT
#include "platform/ui/win32/tform.h"

#include "platform/core/win32/wide.h"
#include "platform/ui/tapplication.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/win32/accessibility.h"
#include "platform/ui/win32/dpi.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Builds a top-level window from a form description, hosts its controls as child windows and
// routes messages to both. ApplyDescription must run first: it creates the window and, through
// ScaleTo, the font and resolution that PlaceControl then uses. FormProc and SubclassProc find the
// object through the window's GWLP_USERDATA and run its WindowProc inside Guarded; a null pointer
// there means no object is attached, and the message gets default handling. Placement, scaling and
// scrolling share scrolled_, the current offset, and extent_, the controls' furthest right and
// bottom edges measured as if nothing were scrolled.
constexpr wchar_t FormClassName[] = L"DentakuForm";
// Control identifiers start above IDOK and IDCANCEL, which the dialog manager
// sends for Enter and Escape: those must press no key.
constexpr int FirstControlId = 100;

// Runs one message's work inside the guard; a caught exception leaves 0 as
// the message's result.
template <class Work>
LRESULT Guarded(Work&& work) noexcept {
  LRESULT result = 0;
  TApplication::Guard([&] { result = work(); });
  return result;
}

// The system's colour of each of the description's names, in SystemColor's order.
constexpr int SystemColorIndexes[] = {
    COLOR_BTNFACE,       COLOR_BTNTEXT, COLOR_WINDOW,   COLOR_WINDOWTEXT,  COLOR_HIGHLIGHT,
    COLOR_HIGHLIGHTTEXT, COLOR_INFOBK,  COLOR_INFOTEXT, COLOR_WINDOWFRAME,
};
// Checks only the length of the table: a reordering of SystemColor would still compile and give
// wrong colours.
static_assert(std::size(SystemColorIndexes) == SystemColorCount);

int SystemColorIndex(SystemColor color) {
  return SystemColorIndexes[static_cast<std::size_t>(color)];
}

// The class is registered once, with the proc of the first call. The outcome is kept in the
// static, so after a failure each later call throws as well without trying again. No background
// brush is set, because WM_ERASEBKGND is painted by Coloured.
void RegisterFormClass(WNDPROC proc) {
  static const bool registered = [proc] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    // The executable's own icon (its resource MAINICON), else the system's.
    wc.hIcon = LoadIconW(wc.hInstance, L"MAINICON");
    if (!wc.hIcon)
      wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = FormClassName;
    return RegisterClassExW(&wc) != 0;
  }();
  if (!registered)
    throw std::runtime_error("the window class could not be registered");
}

} // namespace

// The value goes to CreateFontW. Default leaves the switch and shares the final return with a
// value that matches no case.
DWORD TForm::CharsetNumber(Charset charset) {
  switch (charset) {
  case Charset::Ansi:
    return ANSI_CHARSET;
  case Charset::ShiftJis:
    return SHIFTJIS_CHARSET;
  case Charset::Default:
    break;
  }
  return DEFAULT_CHARSET;
}

// ---- TControl -----------------------------------------------------------------

TControl::~TControl() {
  // handle_ is not reset when the window is destroyed together with its form, so IsWindow decides
  // whether there is still a window to detach. If there is, it gets the system's procedure back
  // and loses its pointer to this object, so that no later message reaches a destroyed control.
  if (handle_ && IsWindow(handle_)) {
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc_));
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    ClearControlAnnotations(handle_);
  }
}

// The default for a control without rules of its own. An override can call it first and then act
// on the result, as TEdit does to correct its text after the EDIT control has handled the input.
LRESULT TControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallSystemProc(message, wParam, lParam);
}

LRESULT TControl::CallSystemProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A procedure returned by SetWindowLongPtrW may be a special handle and not a plain address, so
  // it has to be called through CallWindowProcW.
  return CallWindowProcW(systemProc_, handle_, message, wParam, lParam);
}

LRESULT CALLBACK TControl::SubclassProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* control = reinterpret_cast<TControl*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  if (!control)
    return DefWindowProcW(handle, message, wParam, lParam);
  if (message == WM_NCDESTROY) // destroyed with its form, before the control object
    ClearControlAnnotations(handle);
  return Guarded([&] { return control->WindowProc(message, wParam, lParam); });
}

// ---- TForm --------------------------------------------------------------------

TForm::TForm(TComponent*) : DescribedForm(*this) {}

TForm::~TForm() {
  EndControls(); // puts the system's procedures back first
  if (handle_ && IsWindow(handle_)) {
    // With the pointer cleared, the messages of DestroyWindow go to DefWindowProcW and not to a
    // half-destroyed object. WM_DESTROY therefore posts no quit message on this path.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
  if (font_)
    DeleteObject(font_);
}

void TForm::ApplyDescription(const FormDescription& d) {
  TakeDescription(d);
  RegisterFormClass(&TForm::FormProc);
  constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  // Passing this as the last argument lets FormProc attach the object at WM_NCCREATE, so handle_
  // is already set when messages arrive before CreateWindowExW returns.
  handle_ = CreateWindowExW(0, FormClassName, WideFromUtf8(d.caption).c_str(), style, d.left, d.top,
                            d.width, d.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!handle_)
    throw std::runtime_error("the window " + name_ + " could not be created (error " +
                             std::to_string(GetLastError()) + ")");
  // Laid out for the resolution of the monitor it opened on (dpi.h).
  const unsigned dpi = WindowDpi(handle_);
  ScaleTo(dpi);
  // The window was created with the description's own width and height, which are right only at
  // the description's resolution. Elsewhere the outer size is replaced; the position stays, since
  // SWP_NOMOVE ignores the two zeros.
  if (dpi != static_cast<unsigned>(d.pixelsPerInch)) {
    const SIZE size = FormSizeForDpi(d, style, 0, dpi);
    SetWindowPos(handle_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Creates the control's window at the form's current resolution and scroll offset, then attaches
// the control object to it. It needs handle_, font_ and dpi_, so ApplyDescription must have
// succeeded before.
void TForm::PlaceControl(TControl& control, const wchar_t* windowClass, DWORD style,
                         DWORD exStyle) {
  const ControlDescription& d = control.Description();
  const RECT r = ControlRectForDpi(d, dpi_, static_cast<unsigned>(Description().pixelsPerInch));
  const int left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  // The first control opens the one group all controls form, so the arrow keys
  // walk them all.
  if (control.Index() == 0)
    style |= WS_GROUP;
  const int id = FirstControlId + static_cast<int>(control.Index());
  HWND handle = CreateWindowExW(exStyle, windowClass, WideFromUtf8(d.caption).c_str(),
                                style | WS_CHILD | WS_VISIBLE | WS_TABSTOP, left - scrolled_.x,
                                top - scrolled_.y, right - left, bottom - top, handle_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
  if (!handle)
    throw std::runtime_error(std::string("the control ") + d.name + " could not be created");
  SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (d.controlClass == ControlClass::Edit)
    SendMessageW(handle, EM_SETLIMITTEXT, UserTextLimit, 0);
  // The handle and the pointer are stored before the procedure is replaced, so SubclassProc finds
  // its control from its first message on. The replacing call returns the previous procedure,
  // which CallSystemProc needs.
  control.handle_ = handle;
  SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
  control.systemProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TControl::SubclassProc)));
  AnnotateControl(handle, d);
  // The unscrolled edges count here: a control whose right edge is 300, placed while scrolled_.x
  // is 40, has its window end at 260 but still extends the form to 300.
  extent_.cx = std::max<LONG>(extent_.cx, right);
  extent_.cy = std::max<LONG>(extent_.cy, bottom);
  UpdateScrollBars();
}

void TForm::Show() {
  ShowWindow(handle_, SW_SHOWNORMAL);
  SetForegroundWindow(handle_);
  UpdateWindow(handle_);
}

// Goes back from a window to its control by the pointer PlaceControl stored. The result is null if
// there is no pointer, or if the control has another handle or belongs to another form.
TControl* TForm::ControlOf(HWND handle) const {
  auto* control = reinterpret_cast<TControl*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  return control && control->Handle() == handle && &control->Form() == this ? control : nullptr;
}

void TForm::MoveFocus(HWND to, bool byKeyboard) {
  if (!to)
    return;
  // The keyboard brings the focus to an edit box with its whole text selected.
  if (byKeyboard && (SendMessageW(to, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
    SendMessageW(to, EM_SETSEL, 0, -1);
  SetFocus(to);
}

// Fits both scroll bars to the present client size and extent_. It has to run after either
// changes: when a control is placed, the form is scaled or the window is resized.
void TForm::UpdateScrollBars() {
  RECT client;
  GetClientRect(handle_, &client);
  const LONG sizes[2] = {client.right, client.bottom};
  const LONG extents[2] = {extent_.cx, extent_.cy};
  LONG* positions[2] = {&scrolled_.x, &scrolled_.y};
  const int bars[2] = {SB_HORZ, SB_VERT};
  for (int i = 0; i < 2; ++i) {
    // Scrolled back as far as the larger window now allows.
    const LONG furthest = std::max<LONG>(0, extents[i] - sizes[i]);
    // With an extent of 300 and a client width of 200 the furthest offset is 100. If the window
    // grows to 250 while scrolled to 100, the limit drops to 50 and the contents move right by 50,
    // leaving no empty strip.
    if (*positions[i] > furthest) {
      const int by = static_cast<int>(*positions[i] - furthest);
      *positions[i] = furthest;
      ScrollClient(i == 0 ? by : 0, i == 1 ? by : 0);
    }
    // The maximum is inclusive, hence the extent less one: 300 pixels are the range 0 to 299. When
    // the page covers the whole range, SetScrollInfo hides the bar.
    SCROLLINFO info{sizeof info,
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    static_cast<int>(extents[i]) - 1,
                    static_cast<UINT>(std::max<LONG>(sizes[i], 0)),
                    static_cast<int>(*positions[i]),
                    0};
    SetScrollInfo(handle_, bars[i], &info, TRUE);
  }
}

// Moves the client area's contents, the controls with them, by dx and dy.
void TForm::ScrollClient(int dx, int dy) {
  ScrollWindowEx(handle_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                 SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void TForm::Scroll(int bar, WORD request) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(handle_, bar, &info);
  int to = info.nPos;
  // One line is 8 pixels at the description's resolution, so 12 at 144 dpi for a description made
  // at 96.
  const int line = ScaledForDpi(8, dpi_, static_cast<unsigned>(Description().pixelsPerInch));
  switch (request) {
  case SB_LINEUP:
    to -= line;
    break;
  case SB_LINEDOWN:
    to += line;
    break;
  case SB_PAGEUP:
    to -= static_cast<int>(info.nPage);
    break;
  case SB_PAGEDOWN:
    to += static_cast<int>(info.nPage);
    break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION:
    // Taken from the scroll bar's own data, because the message carries only 16 bits of the
    // position.
    to = info.nTrackPos;
    break;
  case SB_TOP:
    to = info.nMin;
    break;
  case SB_BOTTOM:
    to = info.nMax;
    break;
  default:
    return;
  }
  // The same limit as in UpdateScrollBars: with nMax 299 and a page of 200 the last position is
  // 100, so SB_BOTTOM, which asks for 299, ends at 100.
  to = std::clamp(to, 0, std::max(0, info.nMax + 1 - static_cast<int>(info.nPage)));
  LONG& position = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
  // The contents move against the scroll position: going from 0 to 12 gives -12, which shifts the
  // controls up or left.
  const int by = static_cast<int>(position) - to;
  if (by == 0)
    return;
  position = to;
  ScrollClient(bar == SB_HORZ ? by : 0, bar == SB_VERT ? by : 0);
  info.fMask = SIF_POS;
  info.nPos = to;
  SetScrollInfo(handle_, bar, &info, TRUE);
}

LRESULT CALLBACK TForm::FormProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->handle_ = handle;
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  // Some messages, such as WM_GETMINMAXINFO, come before WM_NCCREATE and find no form yet.
  auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  if (!form)
    return DefWindowProcW(handle, message, wParam, lParam);
  return Guarded([&] { return form->WindowProc(message, wParam, lParam); });
}

LRESULT TForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_COMMAND:
    // BN_CLICKED is 0, the same high word a menu command has, so a non-null lParam is what tells a
    // control's notification. ControlOf then drops windows that are not this form's controls.
    if (HIWORD(wParam) == BN_CLICKED && lParam)
      if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam)))
        Clicked(*control);
    return 0;
  // If the low word of lParam is set, wParam is the window to focus; otherwise wParam only gives
  // the direction, non-zero meaning the previous control.
  case WM_NEXTDLGCTL: {
    // The dialog manager asks for the next control (Tab, the arrow keys).
    HWND to = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                             : GetNextDlgTabItem(handle_, GetFocus(), wParam != 0);
    MoveFocus(to, true);
    return 0;
  }
  case WM_ACTIVATE:
  case WM_SETFOCUS: // the window itself never keeps the focus: it goes to a control
    // For WM_SETFOCUS wParam is the window losing the focus, not an activation state, so WA_ACTIVE
    // stands in; the handle's bits could otherwise read as inactive or minimised.
    return Activated(message == WM_SETFOCUS ? WA_ACTIVE : wParam);
  case WM_ERASEBKGND:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORBTN:
    return Coloured(message, wParam);
  case WM_SIZE:
    UpdateScrollBars();
    return 0;
  case WM_DPICHANGED: {
    // Moved to a monitor of another resolution (or that monitor's scale
    // changed): laid out anew for it, in the rectangle Windows suggests.
    if (!lParam || HIWORD(wParam) == 0)
      return 0;
    const RECT& to = *reinterpret_cast<const RECT*>(lParam);
    // Scaled before the window is resized, so that the WM_SIZE that follows computes the scroll
    // bars from the new extent_.
    ScaleTo(HIWORD(wParam));
    SetWindowPos(handle_, nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
  }
  case WM_HSCROLL:
  case WM_VSCROLL:
    // A null lParam means the window's own scroll bars, not a scroll bar control.
    if (!lParam)
      Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
    return 0;
  case WM_DESTROY:
    if (Application && Application->MainForm() == this)
      PostQuitMessage(0);
    return 0;
  case WM_NCDESTROY: {
    HWND handle = handle_;
    SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    // This is the window's last message. Clearing handle_ keeps the destructor from destroying the
    // window a second time; the local copy serves the final default call.
    handle_ = nullptr;
    return DefWindowProcW(handle, message, wParam, lParam);
  }
  default:
    return DefWindowProcW(handle_, message, wParam, lParam);
  }
}

void TForm::ScaleTo(unsigned dpi) {
  const FormDescription& d = Description();
  const auto designDpi = static_cast<unsigned>(d.pixelsPerInch);
  HFONT font =
      CreateFontW(ScaledForDpi(d.fontHeight, dpi, designDpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                  FALSE, CharsetNumber(d.fontCharset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(d.fontFace).c_str());
  // Nothing in the form has changed yet, so a failure here leaves the old font and layout in use.
  if (!font)
    throw std::runtime_error("the font of " + name_ + " could not be made");
  HFONT old = font_;
  font_ = font;
  dpi_ = dpi;

  // Placed from the client area's corner: what was scrolled at the old
  // resolution means nothing at the new one.
  scrolled_ = {0, 0};
  extent_ = {0, 0};
  for (const auto& control : Controls()) {
    const RECT r = ControlRectForDpi(control->Description(), dpi, designDpi);
    SetWindowPos(control->Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    extent_.cx = std::max<LONG>(extent_.cx, r.right);
    extent_.cy = std::max<LONG>(extent_.cy, r.bottom);
  }
  // The old font may go only now, after each control has been given the new one.
  if (old)
    DeleteObject(old);
  UpdateScrollBars();
}

// The window made active (or given the focus) or left: the focus goes back to
// the control that had it, or, the first time, to the first control in tab order.
LRESULT TForm::Activated(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(handle_, focus))
      lastFocus_ = focus;
  } else if (!HIWORD(wParam)) { // not minimised
    // The focus is restored with SetFocus and not MoveFocus, so an edit box keeps its selection
    // when the user comes back to the window.
    if (lastFocus_ && IsWindow(lastFocus_))
      SetFocus(lastFocus_);
    else
      MoveFocus(GetNextDlgTabItem(handle_, nullptr, FALSE), true);
  }
  return 0;
}

// The window's background, and the colours its controls draw in.
LRESULT TForm::Coloured(UINT message, WPARAM wParam) {
  const auto dc = reinterpret_cast<HDC>(wParam);
  const int background = SystemColorIndex(Description().color);
  switch (message) {
  case WM_ERASEBKGND: {
    RECT r;
    GetClientRect(handle_, &r);
    FillRect(dc, &r, GetSysColorBrush(background));
    // Non-zero tells Windows that the background has been erased.
    return 1;
  }
  case WM_CTLCOLOREDIT:
    SetTextColor(dc, GetSysColor(SystemColorIndex(Description().fontColor)));
    // The colour behind the characters must match the returned brush, which fills the rest of the
    // box. System colour brushes belong to Windows and are not deleted here.
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  default: // WM_CTLCOLORBTN
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
  }
}
