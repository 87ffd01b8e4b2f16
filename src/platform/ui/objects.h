// SPDX-License-Identifier: MIT
// TObject and TComponent: the base of every form and control, and the type of
// a handler's sender. A backend whose toolkit has an object tree names its
// own classes in <backend>/objects.h; the backends that build their window
// from a generated description share the plain ones below.
#pragma once

#if defined(DENTAKU_UI_QT)
#include "platform/ui/qt/objects.h"
#else
#include <string>

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The name the description gives the object ("Button1", "TForm1").
  const std::string& Name() const { return name_; }

protected:
  std::string name_;
};

class TComponent : public TObject {};
#endif
