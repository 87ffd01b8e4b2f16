// SPDX-License-Identifier: MIT
// Qt's object tree is the forms' and controls': a TObject is a QObject, and a
// component (a form or a control) a QWidget.
#pragma once

class QObject;
class QWidget;

using TObject = QObject;
using TComponent = QWidget;
