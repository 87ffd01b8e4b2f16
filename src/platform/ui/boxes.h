// SPDX-License-Identifier: MIT
// The two boxes the platform shows for the calculator: the message box of
// ShowMessage and the error box. Both go through one replaceable presenter, so
// the window shows the toolkit's modal boxes while tests and the headless
// driver record each box and close it with OK at once. What a backend's boxes
// keep is backend.h's (THE RULES, the boxes).
#pragma once

#include "platform/core/ansistring.h"

#include <functional>
#include <memory>
#include <vector>

enum class BoxKind { Message, Error };

struct Box {
  BoxKind kind;
  AnsiString title;
  AnsiString text; // exactly as the box shows it
};

class BoxPresenter {
public:
  virtual ~BoxPresenter() = default;
  // Shows the box, modal. A toolkit whose boxes stop the program returns once
  // the box has been closed; one whose boxes cannot returns at once, the box
  // still open, and holds what the program does next until it is closed
  // (box_queue.h). The caller never assumes that it has waited.
  virtual void Present(const Box& box) = 0;
};

// Records every box and closes it at once. whileOpen, when set, runs while the
// box is "open", so a test can look at the window at that moment.
//
// A RecordingPresenter is the presenter in force for as long as it lives: it
// replaces the presenter it finds when it is made and puts that one back when
// it goes, so recorders nest like the scopes that hold them.
class RecordingPresenter : public BoxPresenter {
public:
  RecordingPresenter();
  ~RecordingPresenter() override;
  RecordingPresenter(const RecordingPresenter&) = delete;
  RecordingPresenter& operator=(const RecordingPresenter&) = delete;

  void Present(const Box& box) override;

  std::vector<Box> boxes;
  std::function<void(const Box&)> whileOpen;

private:
  BoxPresenter* replaced_;
};

// The presenter in force: the backend's real boxes, unless a RecordingPresenter
// lives.
BoxPresenter& CurrentBoxPresenter();
// The presenter of the backend's real boxes (each backend defines it): the
// modal Qt boxes, the system's message box on Windows, the shared queue of the
// page's own modal dialogs in the browser (box_queue.h), standard error on the
// backend with no toolkit.
BoxPresenter& ToolkitBoxPresenter();

// The modal message box: the text unchanged, no icon, one OK.
void ShowMessage(const AnsiString& text);
// The error box for an exception's message, with the "." rule applied.
void ShowErrorBox(const AnsiString& message);
