// The status and instruction texts of the transfers, kept once: the two dialogs show them and
// the command-line tool prints them. Plain text, so that tools without a window can say the
// same.
#pragma once

namespace rq9::transfer_text {

// Both transfers.
inline constexpr char kChecking[] = "Checking...";
inline constexpr char kDone[] = "Done!";
inline constexpr char kError[] = "ERROR!";
inline constexpr char kConnect[] = "Switch RQ9 to Up/Download mode \n and connect it to USB-port";
inline constexpr char kAttention[] = "ATTENTION: Do not stop the program\n do not disconnect RQ9";
inline constexpr char kDisconnect[] = "Disconnect USB cable and press\n two RQ9 buttons ";

// The logbook download.
inline constexpr char kStartDownload[] = "Start download";
inline constexpr char kDownloading[] = "Downloading...";
inline constexpr char kWriteFailed[] = "Could not write the logbook file";

// The firmware upload.
inline constexpr char kSelectFile[] = "Select file to load...";
inline constexpr char kStartUpload[] = "Start Upload";
inline constexpr char kUploading[] = "Uploading...";
// Why a chosen firmware file was not loaded.
inline constexpr char kFileEmpty[] = "Not loaded: the file is empty";
inline constexpr char kFileTooLong[] = "Not loaded: the file is longer than\n 245,758 bytes";
inline constexpr char kFileUnreadable[] = "Not loaded: the file cannot be read";

}  // namespace rq9::transfer_text
