// SPDX-License-Identifier: MIT
#include "platform/ui/win32/accessibility.h"

#include "platform/core/win32/wide.h"
#include "platform/ui/description.h"

// The GUIDs of oleacc.h are defined here, so nothing links oleacc.dll: the
// system's annotator is made through COM.
#include <initguid.h>

#include <objbase.h>
#include <oleacc.h>

namespace {

AccessibilityAnnotator* current = nullptr;

// The properties AnnotateControl sets, as ClearHwndProps takes them.
const GUID annotatedProperties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};

class SystemAnnotator : public AccessibilityAnnotator {
public:
  // Kept to the end of the process, and never released: windows may be
  // destroyed (and their annotations cleared) until then.
  explicit SystemAnnotator(IAccPropServices* services) : services_(services) {}

  HRESULT SetHwndPropStr(HWND window, DWORD objectId, DWORD childId, const GUID& property,
                         const wchar_t* text) override {
    return services_->SetHwndPropStr(window, objectId, childId, property, text);
  }
  HRESULT ClearHwndProps(HWND window, DWORD objectId, DWORD childId, const GUID* properties,
                         int count) override {
    return services_->ClearHwndProps(window, objectId, childId, properties, count);
  }

private:
  IAccPropServices* services_;
};

} // namespace

AccessibilityAnnotator* CurrentAccessibilityAnnotator() {
  return current;
}

AccessibilityAnnotator* UseAccessibilityAnnotator(AccessibilityAnnotator* annotator) {
  AccessibilityAnnotator* previous = current;
  current = annotator;
  return previous;
}

AccessibilityAnnotator* SystemAccessibilityAnnotator() {
  static SystemAnnotator* const system = []() -> SystemAnnotator* {
    // S_FALSE: the thread had it already; RPC_E_CHANGED_MODE: it has another
    // apartment, which serves as well.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(started) && started != RPC_E_CHANGED_MODE)
      return nullptr;
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services))) ||
        !services)
      return nullptr;
    return new SystemAnnotator(services);
  }();
  return system;
}

void AnnotateControl(HWND window, const ControlDescription& d) {
  if (!current)
    return;
  const std::wstring name = DescriptionText(d.accessibleName);
  const std::wstring description = DescriptionText(d.accessibleDescription);
  if (!name.empty())
    current->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                            name.c_str());
  if (!description.empty())
    current->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                            PROPID_ACC_DESCRIPTION, description.c_str());
}

void ClearControlAnnotations(HWND window) {
  if (current)
    current->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                            annotatedProperties, std::size(annotatedProperties));
}

std::wstring DescriptionText(const char* text) {
  return text ? WideFromUtf8(text) : std::wstring();
}
