// SPDX-License-Identifier: MIT
// The controls' accessible names and descriptions, as the window description
// gives them, handed to Windows' accessibility API:
// - through an annotator that records the calls: each control's own window
//   gets its name and description (its client object, itself), and both are
//   cleared exactly once before its window goes, whether the form is
//   destroyed or its window is closed first;
// - through oleacc itself, read back with AccessibleObjectFromWindow as a
//   screen reader reads them. Wine 8's oleacc makes the IAccPropServices
//   object but implements none of its annotation calls (E_NOTIMPL): there the
//   test says so and is skipped, and the recorded calls above are the proof.
#include "harness/windowless_calculator.h"
#include "platform/ui/win32/accessibility.h"

#include <gtest/gtest.h>

#include <initguid.h>

#include <oleacc.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Every control, as the window description names it.
struct Expected {
  const char* control;
  const wchar_t* name;
  const wchar_t* description;
};
const Expected expectedAnnotations[] = {
    {"Edit1", L"表示", L"display"},
    {"Button1", L"1", L"one"},
    {"Button2", L"2", L"two"},
    {"Button3", L"3", L"three"},
    {"Button4", L"4", L"four"},
    {"Button5", L"5", L"five"},
    {"Button6", L"6", L"six"},
    {"Button7", L"7", L"seven"},
    {"Button8", L"8", L"eight"},
    {"Button9", L"9", L"nine"},
    {"Button10", L"たす", L"plus"},
    {"Button11", L"マイナス", L"minus"},
    {"Button12", L"かける", L"multiply"},
    {"Button13", L"わる", L"divide"},
    {"Button14", L"イコール", L"equals"},
    {"Button15", L"小数点", L"decimal point"},
    {"Button16", L"オールクリア", L"all clear"},
    {"Button17", L"0", L"zero"},
};

struct Call {
  HWND window;
  DWORD objectId, childId;
  GUID property;
  std::wstring text; // what was set; empty for a clear
  bool windowAlive;  // whether the window still existed
};

class RecordingAnnotator : public AccessibilityAnnotator {
public:
  std::vector<Call> set, cleared;

  HRESULT SetHwndPropStr(HWND window, DWORD objectId, DWORD childId, const GUID& property,
                         const wchar_t* text) override {
    set.push_back({window, objectId, childId, property, text, IsWindow(window) != FALSE});
    return S_OK;
  }
  HRESULT ClearHwndProps(HWND window, DWORD objectId, DWORD childId, const GUID* properties,
                         int count) override {
    for (int i = 0; i < count; ++i)
      cleared.push_back({window, objectId, childId, properties[i], {}, IsWindow(window) != FALSE});
    return S_OK;
  }

  std::vector<Call> SetOn(HWND window) const { return On(set, window); }
  std::vector<Call> ClearedOn(HWND window) const { return On(cleared, window); }

private:
  static std::vector<Call> On(const std::vector<Call>& calls, HWND window) {
    std::vector<Call> on;
    for (const Call& call : calls)
      if (call.window == window)
        on.push_back(call);
    return on;
  }
};

class Win32Accessibility : public testing::Test {
protected:
  void SetUp() override { previous_ = UseAccessibilityAnnotator(&recorder); }
  void TearDown() override { UseAccessibilityAnnotator(previous_); }

  static HWND Control(WindowlessCalculator& calculator, const char* name) {
    for (const auto& control : calculator.Form().TForm::Controls())
      if (control->Name() == name)
        return control->Handle();
    return nullptr;
  }
  // Each control's window, by name, while the calculator lives.
  static std::vector<HWND> Windows(WindowlessCalculator& calculator) {
    std::vector<HWND> windows;
    for (const Expected& row : expectedAnnotations)
      windows.push_back(Control(calculator, row.control));
    return windows;
  }

  void ExpectClearedOnceEach(const std::vector<HWND>& windows) {
    for (std::size_t i = 0; i < windows.size(); ++i) {
      SCOPED_TRACE(expectedAnnotations[i].control);
      const std::vector<Call> cleared = recorder.ClearedOn(windows[i]);
      ASSERT_EQ(cleared.size(), 2u);
      EXPECT_EQ(cleared[0].property, PROPID_ACC_NAME);
      EXPECT_EQ(cleared[1].property, PROPID_ACC_DESCRIPTION);
      for (const Call& call : cleared) {
        EXPECT_EQ(call.objectId, static_cast<DWORD>(OBJID_CLIENT));
        EXPECT_EQ(call.childId, static_cast<DWORD>(CHILDID_SELF));
        EXPECT_TRUE(call.windowAlive); // before the window went
      }
    }
    EXPECT_EQ(recorder.cleared.size(), 2 * windows.size());
  }

  RecordingAnnotator recorder;

private:
  AccessibilityAnnotator* previous_ = nullptr;
};

TEST_F(Win32Accessibility, EveryControlGetsItsNameAndDescription) {
  WindowlessCalculator calculator;
  for (const Expected& row : expectedAnnotations) {
    SCOPED_TRACE(row.control);
    HWND window = Control(calculator, row.control);
    ASSERT_NE(window, nullptr);
    const std::vector<Call> calls = recorder.SetOn(window);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].property, PROPID_ACC_NAME);
    EXPECT_EQ(calls[0].text, row.name);
    EXPECT_EQ(calls[1].property, PROPID_ACC_DESCRIPTION);
    EXPECT_EQ(calls[1].text, row.description);
    for (const Call& call : calls) {
      EXPECT_EQ(call.objectId, static_cast<DWORD>(OBJID_CLIENT));
      EXPECT_EQ(call.childId, static_cast<DWORD>(CHILDID_SELF));
    }
  }
  // Nothing else: not the form, not twice.
  EXPECT_EQ(recorder.set.size(), 2 * std::size(expectedAnnotations));
  EXPECT_TRUE(recorder.cleared.empty());
}

TEST_F(Win32Accessibility, ClearedOnceBeforeTheFormIsDestroyed) {
  std::vector<HWND> windows;
  {
    WindowlessCalculator calculator;
    windows = Windows(calculator);
  }
  ExpectClearedOnceEach(windows);
}

TEST_F(Win32Accessibility, ClearedOnceWhenTheWindowIsClosedFirst) {
  std::vector<HWND> windows;
  {
    WindowlessCalculator calculator;
    windows = Windows(calculator);
    // As the close box does: the window and its controls go, the objects stay.
    DestroyWindow(calculator.Form().Handle());
    ExpectClearedOnceEach(windows);
  }
  ExpectClearedOnceEach(windows); // not again with the objects
  // The main window's end asked the loop to quit; this process goes on.
  MSG quit;
  while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

// A property of the control's client object, as a screen reader asks for it.
std::wstring Read(HWND window, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&accessible))))
    return L"(no accessible object)";
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  std::wstring read = SUCCEEDED((accessible->*get)(self, &text)) && text ? text : L"";
  SysFreeString(text);
  accessible->Release();
  return read;
}

TEST(Win32SystemAccessibility, NamesReadBackThroughOleacc) {
  AccessibilityAnnotator* system = SystemAccessibilityAnnotator();
  ASSERT_NE(system, nullptr) << "oleacc has no IAccPropServices";
  HWND scratch = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  const HRESULT annotated = system->SetHwndPropStr(scratch, static_cast<DWORD>(OBJID_CLIENT),
                                                   CHILDID_SELF, PROPID_ACC_NAME, L"scratch");
  system->ClearHwndProps(scratch, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &PROPID_ACC_NAME,
                         1);
  DestroyWindow(scratch);
  if (annotated == E_NOTIMPL)
    GTEST_SKIP() << "this oleacc (Wine's) does not implement IAccPropServices::SetHwndPropStr "
                    "(E_NOTIMPL): its accessible objects read the captions only";
  ASSERT_EQ(annotated, S_OK);

  AccessibilityAnnotator* previous = UseAccessibilityAnnotator(system);
  {
    WindowlessCalculator calculator;
    for (const Expected& row : {expectedAnnotations[0], expectedAnnotations[14]}) {
      SCOPED_TRACE(row.control);
      HWND window = nullptr;
      for (const auto& control : calculator.Form().TForm::Controls())
        if (control->Name() == row.control)
          window = control->Handle();
      EXPECT_EQ(Read(window, &IAccessible::get_accName), row.name);
      EXPECT_EQ(Read(window, &IAccessible::get_accDescription), row.description);
    }
  }
  UseAccessibilityAnnotator(previous);
}

} // namespace
