// SPDX-License-Identifier: MIT
// The window as the program leaves it once its form is created and shown,
// for the page's first paint (pagegen.py), so that the window the page shows
// before the program is there is the one the program makes, not a copy of it
// written by hand. Built on the backend with no toolkit and run when the page
// is built; it prints one line for each edit box and one for the focus:
//
//   edit NAME START LENGTH LIMIT TEXT   its selection and the user's limit in
//                                       UTF-16 units, its text in UTF-8
//   focus NAME                          the control with the focus ("" for none)
#include "harness/windowless_calculator.h"

#include <cstdio>

int main() {
  WindowlessCalculator calculator;
  if (!calculator.Created())
    return 1;
  calculator.Activate();
  for (const auto& control : calculator.Form().Controls()) {
    if (const auto* edit = dynamic_cast<const TEdit*>(control.get())) {
      std::printf("edit %s %d %d %d %s\n", edit->Name().c_str(), edit->SelectionStart(),
                  edit->SelectionLength(), edit->MaxLength(), edit->Utf8().c_str());
    }
  }
  std::printf("focus %s\n", calculator.FocusedName().c_str());
  return 0;
}
