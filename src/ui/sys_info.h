// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box's System Info action: find the system-information tool
// through the registry (or, where the registry has neither entry, through the
// platform's own tool), start it, or tell the user that it cannot be had.

#include <QString>

#include "platform/program_starter.h"
#include "platform/registry.h"

class QWidget;

namespace crepusk {

// The application title: the About box's title and the title of its messages.
inline constexpr char kAppTitle[] = "Crepusk";

// What GetKeyValue made of a value.
enum class KeyValueResult {
    Read,     // the value was read into keyVal
    NotRead,  // no such key or value, or the registry refused: keyVal is ""
    Failure,  // the value came back without a single byte: keyVal is
              // untouched, and a caller gives up its whole search
};

// Reads the value subKeyRef of the key keyName under keyRoot into keyVal.
// The key is opened with options 0 and access mask 0x2003F, the value read
// into a 1024-byte buffer. When the last byte returned is zero it is dropped.
// By value type: a text (kRegistryText) is decoded from the local 8-bit
// code page; a number (kRegistryNumber) is shown as "&h" and two upper-case
// hexadecimal digits for each byte returned, most significant first
// ("&h0000002A" for 42); any other type leaves keyVal as it was and still
// counts as Read. A value larger than the buffer is NotRead. A key once
// opened is closed on every path, exceptions from the registry included
// (which pass on to the caller).
KeyValueResult GetKeyValue(RegistryReader& registry, RegistryKey keyRoot, const QString& keyName,
                           const QString& subKeyRef, QString& keyVal);

// Finds and starts the system-information tool, in this order: the program
// named by the value "PATH" of HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO
// (started as read, even when empty); else "MSINFO32.EXE" in the folder
// named by the value "MSINFO" of HKLM\SOFTWARE\Microsoft\Shared Tools
// Location, when that file exists; else, when neither value could be read,
// the starter's systemInfoTool. Returns true when a program was started.
// A value that could be read ends the search there, whether its program
// starts or not; a GetKeyValue Failure and any std::exception end it with
// false.
bool startSysInfoTool(RegistryReader& registry, ProgramStarter& starter);

// Runs startSysInfoTool; when that returns false, shows the modal message
// "System Information Is Unavailable At This Time" with an OK button and the
// title kAppTitle over parent (which may be nullptr), and returns after the
// user has closed it.
void StartSysInfo(RegistryReader& registry, ProgramStarter& starter, QWidget* parent);

}  // namespace crepusk
