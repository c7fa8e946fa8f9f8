/*
 * Turns a machine or boot id into a fixed-length key with a SHA-256 written out here. MachineKey
 * tries its sources in order, passing the first line of each through MachineKeyOf, where an empty
 * result means "try the next one". Random numbers are hashed when no source gives an id. Any
 * change to the hash, the word or the clean-up of the id changes the keys, so files marked with
 * earlier keys would no longer match.
 */
#include "platform/sysinfo/machine_key.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace dw::platform::sysinfo {

namespace {

constexpr std::array<uint32_t, 64> kSha256Rounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must be 1 to 31, as a shift by 32 is undefined; the callers here pass 2 to 25.
uint32_t Sha256Rotate(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Folds exactly 64 bytes into the state. The sums rely on uint32_t wrapping modulo 2^32.
void Sha256Block(std::array<uint32_t, 8>& state, const unsigned char* block) {
  uint32_t w[64];
  // Words are read high byte first whatever the machine's byte order: 61 62 63 80 becomes
  // 0x61626380.
  for (int i = 0; i < 16; ++i)
    w[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 | uint32_t{block[4 * i + 2]} << 8 |
           uint32_t{block[4 * i + 3]};
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = Sha256Rotate(w[i - 15], 7) ^ Sha256Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = Sha256Rotate(w[i - 2], 17) ^ Sha256Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4], f = state[5], g = state[6],
           h = state[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 = h + (Sha256Rotate(e, 6) ^ Sha256Rotate(e, 11) ^ Sha256Rotate(e, 25)) + ((e & f) ^ (~e & g)) + kSha256Rounds[i] + w[i];
    const uint32_t t2 = (Sha256Rotate(a, 2) ^ Sha256Rotate(a, 13) ^ Sha256Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    // The order matters: each variable takes its neighbour's old value, so e must be set from d
    // before d is overwritten.
    h = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
  }
  const uint32_t add[8] = {a, b, c, d, e, f, g, h};
  for (int i = 0; i < 8; ++i) state[i] += add[i];
}

// A file that cannot be opened gives an empty line, which MachineKeyOf rejects like any other bad
// id.
std::string ReadIdLine(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (in) std::getline(in, text);
  return text;
}

// The suite's own word for the hash: another program's hash of the same id says nothing of ours.
constexpr std::string_view kMachineKeyWord = "drainwright-machine-key-1";

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  std::array<uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string padded(bytes);
  const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
  // One 0x80 byte, then zeros up to 56 modulo 64, leaves room for the 8-byte length. A 3-byte
  // input fills one block; a 56-byte input has no room left and takes two.
  padded.push_back(static_cast<char>(0x80));
  while (padded.size() % 64 != 56) padded.push_back('\0');
  for (int shift = 56; shift >= 0; shift -= 8) padded.push_back(static_cast<char>((bits >> shift) & 0xFF));
  for (std::size_t at = 0; at < padded.size(); at += 64)
    Sha256Block(state, reinterpret_cast<const unsigned char*>(padded.data() + at));
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  // High digit first with leading zeros kept, so each word gives 8 digits.
  for (const uint32_t word : state)
    for (int shift = 28; shift >= 0; shift -= 4) hex.push_back(kHex[(word >> shift) & 0xF]);
  return hex;
}

// Hyphens and letter case are dropped before hashing, so both spellings of an id give the same
// key.
std::string MachineKeyOf(std::string_view machineId) {
  while (!machineId.empty() && (machineId.back() == '\n' || machineId.back() == '\r' || machineId.back() == ' '))
    machineId.remove_suffix(1);
  std::string id;
  for (const char c : machineId) {
    if (c == '-') continue;  // a boot id's form
    if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    id.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // A boot id of 36 characters has 32 left once its 4 hyphens are gone.
  if (id.size() != 32 || id.find_first_not_of('0') == std::string::npos) return {};
  return Sha256Hex(std::string(kMachineKeyWord) + ":" + id).substr(0, 32);
}

const std::string& MachineKey() {
  // The static is initialised once even when several threads call first, and the returned
  // reference stays valid while the program runs.
  static const std::string key = [] {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
      if (std::string k = MachineKeyOf(ReadIdLine(path)); !k.empty()) return k;
    if (std::string k = MachineKeyOf(ReadIdLine("/proc/sys/kernel/random/boot_id")); !k.empty()) return k;
    // Nothing to tell this machine by: a key of this run alone, which no other machine's files carry.
    std::random_device random;
    std::string seed(kMachineKeyWord);
    // The seed is hashed directly, since its text would not pass MachineKeyOf's check for hex
    // digits.
    for (int i = 0; i < 8; ++i) seed += ":" + std::to_string(random());
    return Sha256Hex(seed).substr(0, 32);
  }();
  return key;
}

}  // namespace dw::platform::sysinfo
