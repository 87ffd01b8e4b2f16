// SPDX-License-Identifier: MIT
// TestForm: a small described window whose handlers record their calls, so the
// binding and the guard can be watched without the calculator.
#pragma once

#include "platform/core/exceptions.h"
#include "platform/ui/backend.h"
#include "ui_testform.h"

#include <QByteArray>
#include <functional>
#include <iterator>
#include <vector>

class TestForm : public TForm, public Ui::TestForm {
public:
  // A copy of the description, for a test to change as a faulty .ui would
  // have it.
  struct Changed {
    FormDescription form = WindowDescription;
    std::vector<ControlDescription> controls{std::begin(ControlDescriptions),
                                             std::end(ControlDescriptions)};
  };

  // edit, when set, changes the description before the window is built from
  // it (the controls' members stay null then).
  explicit TestForm(TComponent* owner = nullptr, const std::function<void(Changed&)>& edit = {})
      : TForm(owner) {
    if (edit) {
      edit(changed_);
      changed_.form.controls = changed_.controls;
      ApplyDescription(changed_.form);
      for (const ControlDescription& control : changed_.controls)
        if (control.controlClass == ControlClass::Edit)
          CreateControl<TEdit>(control);
        else
          CreateControl<TButton>(control);
    } else {
      setupUi(this);
    }
    BindHandlers(Handlers);
  }

  std::vector<QByteArray> calls; // "Handler:sender"
  std::function<void()> failure; // what FailingClick does after recording its call
  int createdDisplayLength = -1; // the display's length when Created ran

  // What every TestForm's creation handler does after recording its call.
  static inline std::function<void()> creationFailure;

  static const HandlerTable Handlers; // generated from testform.ui

  void Created(TObject* Sender) {
    Record("Created", Sender);
    createdDisplayLength = static_cast<int>(Edit1->text().size());
    if (creationFailure)
      creationFailure();
  }
  void PlainClick(TObject* Sender) { Record("PlainClick", Sender); }
  void FailingClick(TObject* Sender) {
    Record("FailingClick", Sender);
    Edit1->SetText("changed before the fault");
    if (failure)
      failure();
  }

private:
  Changed changed_;

  void Record(const char* handler, TObject* sender) {
    calls.push_back(QByteArray(handler) + ":" + sender->objectName().toUtf8());
  }
};
