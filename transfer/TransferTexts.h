// The status and instruction texts the two transfer dialogs share, kept once. Plain text, so
// that tools without a window can say the same.
#pragma once

namespace rq9::transfer_text {

inline constexpr char kChecking[] = "Checking...";
inline constexpr char kDone[] = "Done!";
inline constexpr char kError[] = "ERROR!";
inline constexpr char kConnect[] = "Switch RQ9 to Up/Download mode \n and connect it to USB-port";
inline constexpr char kAttention[] = "ATTENTION: Do not stop the program\n do not disconnect RQ9";
inline constexpr char kDisconnect[] = "Disconnect USB cable and press\n two RQ9 buttons ";

}  // namespace rq9::transfer_text
