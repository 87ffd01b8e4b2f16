// SPDX-License-Identifier: MIT
// TForm with no toolkit at all: the window is the description the build
// generated from the .ui file (described.h), held in memory and never drawn.
//
// It has the state the calculator uses and nothing more: each edit box's text,
// limit and selection (tedit.h), and which control has the focus. Show() gives
// the focus to the first control in tab order, as the window's first
// activation does, which selects an edit box's whole text.
#pragma once

#include "platform/ui/described.h"

class TForm;

// A control on a form, as its description gives it.
class TControl : public DescribedControl<TForm> {
protected:
  friend class TForm;
  // The keyboard brought the focus here (Tab, the window's first activation).
  virtual void FocusedByKeyboard() {}
  // Left (step -1) or Right (+1) pressed here, when this is not a key.
  virtual void CursorKey(int /*step*/) {}
};

class TForm : public DescribedForm<TForm, TControl> {
public:
  explicit TForm(TComponent* owner = nullptr);

  // Takes the description's window values; the form keeps referring to d.
  void ApplyDescription(const FormDescription& d) { TakeDescription(d); }

  // Shows the window or makes it active again: at the first, the first
  // control in tab order takes the focus; later, the focus stays where it was,
  // and so does the selection.
  void Show();
  // The mouse gives control the focus: nothing else changes.
  void FocusByMouse(TControl& control) { focused_ = &control; }

  // The keys of the window's keyboard rules, as the user presses them where
  // the focus is: Tab and Shift+Tab walk the tab order and wrap; on a key, the
  // arrows go to the next (Right, Down) or previous (Left, Up) control and
  // Space and Enter press it; Escape presses nothing. On the display, Left and
  // Right move its cursor (tedit.h); Up, Down, Space and Enter do nothing.
  enum class Key { Tab, ShiftTab, Left, Right, Up, Down, Space, Enter, Escape };
  void KeyDown(Key key);
  bool Visible() const { return visible_; }
  // The control with the focus, or null.
  TControl* Focused() const { return focused_; }

private:
  friend class DescribedForm<TForm, TControl>;
  // Nothing to draw: the control is its description.
  void PlaceControl(TControl&) {}
  // Gives the focus to the control at index by the keyboard.
  void FocusByKeyboard(std::size_t index);

  TControl* focused_ = nullptr;
  bool visible_ = false;
};

using TButton = DescribedButton<TControl>;
