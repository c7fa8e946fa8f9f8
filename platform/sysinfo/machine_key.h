#pragma once
// Which machine a file beside a shared folder's documents was made on (a project's lock, a
// writer's hidden file): two machines may share a host name (a default or cloned one), never a
// machine id. The key is the machine id (/etc/machine-id, else D-Bus's copy of it) hashed with
// this suite's own word, as the system asks of programs that name the machine in what others may
// read: the same on every run of this machine, another on every other machine, and the id itself
// not told. A machine with no id keys by its boot id: the same until it starts again, after
// which its own earlier files look like another machine's (judged as such: kept, or asked); one
// without that either has a key of the run.
#include <string>
#include <string_view>

namespace dw::platform::sysinfo {

// 32 lower-case hex digits; read once per process.
const std::string& MachineKey();

// The key of a machine id's text (its line as /etc/machine-id holds it); empty for a text that
// is no id (not 32 hex digits, or all zeros as an image not yet started holds it).
std::string MachineKeyOf(std::string_view machineId);

// The SHA-256 of `bytes`, as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace dw::platform::sysinfo
