// SPDX-License-Identifier: MIT
// On Windows the icon is the executable's own resource (MAINICON), which every
// window of the program takes; no pixels are needed.
#include "app/icon.h"

std::span<const IconImage> DentakuIcon() {
  return {};
}
