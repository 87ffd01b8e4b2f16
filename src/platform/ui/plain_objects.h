// SPDX-License-Identifier: MIT
// TObject and TComponent of a backend with no object tree of its own (the
// backends whose window is built from the generated description): a name and
// nothing else.
#pragma once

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

private:
  // Names the object as its description does (described.h).
  friend void NameObject(TObject& object, const char* name) { object.name_ = name; }
};

class TComponent : public TObject {};
