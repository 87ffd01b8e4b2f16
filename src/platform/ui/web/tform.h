// SPDX-License-Identifier: MIT
// TForm in the browser: the window is the description the build generated from
// the .ui file (described.h), which the build also wrote into the page as its
// elements: a frame headed by the caption, a client area in the form's colour
// and font, and each control at the description's position and size, in tab
// order, named for screen readers by the description's accessible name and
// description. The form adopts these elements by name. A click, a tap, or
// Enter or Space on a focused key, made before the program was live or
// after, reaches the form's UserClickedAt, so the handler table and the
// guard, as on the desktop; none while a box is pending.
#pragma once

#include "platform/ui/described.h"

class TForm;

// A control on a form, as its description gives it.
class TControl : public DescribedControl<TForm> {
public:
  // The control's element on the page: its place in the page's list of controls.
  int Element() const { return element_; }

private:
  friend class TForm;
  int element_ = -1;
};

class TForm : public DescribedForm<TForm, TControl> {
public:
  explicit TForm(TComponent* owner = nullptr);
  ~TForm() override;

  // Takes the description's window values and adopts the window's frame from
  // the page; the form keeps referring to d.
  void ApplyDescription(const FormDescription& d);

  // Shows the window: the first control in tab order takes the focus.
  void Show();

private:
  friend class DescribedForm<TForm, TControl>;
  // Adopts control's element from the window's client area (a page built
  // from another description stops the program).
  void PlaceControl(TControl& control) noexcept;

  int element_ = -1;
};

// A page cannot stop the program until the user closes a box: its boxes go
// through the shared queue (box_queue.h).
template <>
inline constexpr bool BoxesReturnAtOnce<TForm> = true;

using TButton = DescribedButton<TControl>;
