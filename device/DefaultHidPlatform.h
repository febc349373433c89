// The HID platform the device link uses unless another one is installed: Windows' own HID
// support (HID.DLL and SetupAPI) on Windows, hidapi bound at run time elsewhere.
#pragma once

#include "device/HidPlatform.h"

namespace rq9 {

HidPlatform& DefaultHidPlatform();

}  // namespace rq9
