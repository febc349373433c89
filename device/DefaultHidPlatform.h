// The system's HID support: Windows' own (HID.DLL and SetupAPI) on Windows, hidapi bound at run
// time elsewhere. A link made without a platform of its own talks through it. It is one object
// for the whole process because what it binds is: the HID library is loaded once, and hidapi's
// initialisation and clean-up act on the whole process.
#pragma once

#include "device/HidPlatform.h"

namespace rq9 {

HidPlatform& DefaultHidPlatform();

}  // namespace rq9
