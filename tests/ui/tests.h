// SPDX-License-Identifier: MIT
// The platform's window tests, run one class at a time by main.cpp under the
// program's own GuardedApplication.
#pragma once

#include "platform/ui/boxes.h"

#include <QObject>

// Declares test classes for Qt Test, which finds their private slots through the meta-object and
// runs them in declaration order. The main program creates the one named on its command line and
// hands it to qExec. Slots ending in _data supply rows to the slot they are named after, while
// init and cleanup run around each test function and each row.
class BindingTest : public QObject {
  Q_OBJECT
  RecordingPresenter boxes;
private slots:
  void init();
  void clickCallsTheNamedHandlerWithTheSender();
  void creationHandlerRunsAfterConstruction();
  void faultyDescription_data();
  void faultyDescription();
};

class GuardTest : public QObject {
  Q_OBJECT
  RecordingPresenter boxes;
private slots:
  void init();
  void cleanup();
  void escapedExceptionIsShownAndTheLoopGoesOn_data();
  void escapedExceptionIsShownAndTheLoopGoesOn();
  void creationHandlerFailureStillShowsTheWindow();
  void exceptionFromAnEventHandlerNeverCrossesTheLoop();
};

class BoxesTest : public QObject {
  Q_OBJECT
  RecordingPresenter boxes;
private slots:
  void init();
  void showMessageKeepsTheTextUnchanged();
  void errorBoxText_data();
  void errorBoxText();
  void qtBoxConfiguration_data();
  void qtBoxConfiguration();
  void qtBoxClosesOnEveryWay_data();
  void qtBoxClosesOnEveryWay();
  void longTextWrapsAtHalfTheScreen();
};

class TitleTest : public QObject {
  Q_OBJECT
private slots:
  void titleFromPath_data();
  void titleFromPath();
};
