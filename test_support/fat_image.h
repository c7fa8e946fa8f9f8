#pragma once
// A FAT file system for a test: an mkfs.vfat image mounted through fusefat (the kernel here has no
// vfat), as a removable stick is: no modes, no owners, no second names. Mounted for the life of
// the object where root, /dev/fuse, fusefat and mkfs.vfat are at hand; else Mounted() is false and
// Why() says what is missing.
#include <sys/statfs.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace dw::test {

class CFatImage {
 public:
  // The image beside `mountPoint` (which is made); nothing is mounted over anything there.
  explicit CFatImage(const std::filesystem::path& mountPoint) : m_mount(mountPoint) {
    if (::geteuid() != 0) {
      m_why = "mounting needs root";
      return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0 || std::system("command -v fusefat >/dev/null 2>&1") != 0 ||
        std::system("PATH=$PATH:/usr/sbin command -v mkfs.vfat >/dev/null 2>&1") != 0) {
      m_why = "no fusefat, mkfs.vfat or /dev/fuse here";
      return;
    }
    const std::filesystem::path image = m_mount.string() + ".img";
    std::error_code ignored;
    std::filesystem::remove(image, ignored);
    std::filesystem::create_directories(m_mount, ignored);
    const std::string make = "truncate -s 16M '" + image.string() + "' && PATH=$PATH:/usr/sbin mkfs.vfat '" +
                             image.string() + "' >/dev/null && fusefat -o rw+ '" + image.string() + "' '" +
                             m_mount.string() + "' >/dev/null";
    if (std::system(make.c_str()) != 0) {
      m_why = "the image could not be made or mounted";
      return;
    }
    // Mounted once the folder is the FUSE file system's.
    constexpr long kFuseMagic = 0x65735546;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    struct statfs info {};
    while (!(::statfs(m_mount.c_str(), &info) == 0 && info.f_type == kFuseMagic)) {
      if (std::chrono::steady_clock::now() > deadline) {
        m_why = "the image did not mount";
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_mounted = true;
  }
  ~CFatImage() {
    if (m_mounted) (void)!std::system(("fusermount -u '" + m_mount.string() + "'").c_str());
  }
  CFatImage(const CFatImage&) = delete;
  CFatImage& operator=(const CFatImage&) = delete;

  bool Mounted() const noexcept { return m_mounted; }
  const std::string& Why() const noexcept { return m_why; }
  const std::filesystem::path& Folder() const noexcept { return m_mount; }

 private:
  std::filesystem::path m_mount;
  bool m_mounted = false;
  std::string m_why;
};

}  // namespace dw::test
