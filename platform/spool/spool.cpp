#include "platform/spool/spool.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "platform/files/input_file.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"

namespace dw::platform::spool {
namespace {

// The plot file's bytes, only when a regular file stands at the name: a named pipe or device
// there is never waited on (a plot file is a few megabytes at most).
bool OpenPlotFile(const std::wstring& path, std::istringstream& file) {
  std::string bytes;
  files::InputOpen opened;
  if (!files::ReadInput(text::ToUtf8(path), bytes, opened)) return false;
  file.str(std::move(bytes));
  return true;
}

// ---- printers ----

std::mutex g_directMutex;
std::map<std::string, std::string> g_direct;  // UTF-8 name -> IPP URI

struct DestDeleter {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;

// The one resolver of printer names.
DestPtr ResolveDestination(const std::wstring& name) {
  const std::string utf8 = text::ToUtf8(name);
  if (utf8.empty()) return nullptr;
  std::string uri;
  {
    std::lock_guard<std::mutex> lock(g_directMutex);
    const auto it = g_direct.find(utf8);
    if (it != g_direct.end()) uri = it->second;
  }
  if (!uri.empty()) return DestPtr(cupsGetDestWithURI(utf8.c_str(), uri.c_str()));
  return DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, utf8.c_str(), nullptr));
}

constexpr std::size_t kPrintBlock = 4096;

// ---- serial ports ----

std::atomic<int64_t> g_drainBoundMs{10000};

std::wstring SerialTablePath() {
  if (const char* file = std::getenv("DW_SERIAL_PORTS"); file != nullptr && *file != '\0') return text::FromUtf8(file);
  std::string base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::string(home) + "/.config";
  } else {
    return {};
  }
  return text::FromUtf8(base + "/drainwright/serialports.ini");
}

class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return m_fd; }
  bool ok() const { return m_fd >= 0; }

 private:
  int m_fd;
};

// Opens port n's device as a terminal (no controlling terminal, never blocking on open).
int OpenSerial(uint32_t n) {
  const std::string device = SerialDevicePath(n);
  if (device.empty()) return -1;
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  termios tio{};
  if (::tcgetattr(fd, &tio) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

speed_t SpeedOf(uint32_t baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return 0;
  }
}

uint32_t BaudOf(speed_t speed) {
  switch (speed) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 9600;
  }
}

}  // namespace

void AddDirectPrinter(const std::wstring& name, const std::string& uri) {
  std::lock_guard<std::mutex> lock(g_directMutex);
  g_direct[text::ToUtf8(name)] = uri;
}

void ClearDirectPrinters() {
  std::lock_guard<std::mutex> lock(g_directMutex);
  g_direct.clear();
}

bool PrinterExists(const std::wstring& name) { return ResolveDestination(name) != nullptr; }

bool AppendPrinterNames(std::vector<std::wstring>& names) {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  // No destinations and an error means the scheduler could not be asked.
  const bool asked = count > 0 || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
  for (int i = 0; i < count; ++i) names.push_back(text::FromUtf8(dests[i].name));
  cupsFreeDests(count, dests);
  std::lock_guard<std::mutex> lock(g_directMutex);
  for (const auto& [name, uri] : g_direct) names.push_back(text::FromUtf8(name));
  return asked;
}

bool DefaultPrinterName(std::wstring& name) {
  const DestPtr dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
  if (!dest || dest->name == nullptr || *dest->name == '\0') return false;
  name = text::FromUtf8(dest->name);
  return true;
}

bool PrinterDeviceUri(const std::wstring& name, std::wstring& uri) {
  const DestPtr dest = ResolveDestination(name);
  if (!dest) return false;
  const char* value = cupsGetOption("device-uri", dest->num_options, dest->options);
  if (value == nullptr) value = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
  uri = text::FromUtf8(value != nullptr ? value : "");
  return true;
}

bool PrintRawFile(const std::wstring& name, const std::wstring& path) {
  const DestPtr dest = ResolveDestination(name);
  if (!dest) return false;
  std::istringstream file;
  if (!OpenPlotFile(path, file)) return false;

  // A destination found by its URI has a device URI and no scheduler: connect to the device.
  const bool direct = cupsGetOption("printer-uri-supported", dest->num_options, dest->options) == nullptr &&
                      cupsGetOption("device-uri", dest->num_options, dest->options) != nullptr;
  const std::string title = text::ToUtf8(path);
  char block[kPrintBlock];
  // Sends the file's blocks once the document is started; true when every byte went.
  auto sendBlocks = [&](http_t* http) {
    bool sent = true;
    while (sent) {
      file.read(block, sizeof block);
      const std::streamsize got = file.gcount();
      if (got <= 0) break;
      sent = cupsWriteRequestData(http, block, static_cast<size_t>(got)) == HTTP_STATUS_CONTINUE;
    }
    return sent && file.eof() && !file.bad();
  };
  if (!direct) {
    // A queue of the scheduler this client is set to (CUPS_SERVER, the client configuration or
    // the local socket) takes the job there: the host of the queue's advertised URI need not
    // answer (a scheduler that listens on its local socket alone). A destination that scheduler
    // does not know (one found on the network) is connected to at its own URI below.
    if (http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr)) {
      const int jobId = cupsCreateJob(http, dest->name, title.c_str(), 0, nullptr);
      if (jobId > 0) {
        bool sent =
            cupsStartDocument(http, dest->name, jobId, title.c_str(), CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE;
        if (sent) sent = sendBlocks(http);
        // The document is finished on every path once started, so the job does not hang open.
        const bool finished = cupsFinishDocument(http, dest->name) == IPP_STATUS_OK;
        const bool ok = sent && finished;
        if (!ok) cupsCancelJob2(http, dest->name, jobId, 0);
        httpClose(http);
        return ok;
      }
      httpClose(http);
    }
  }
  char resource[1024] = {};
  http_t* http = cupsConnectDest(dest.get(), direct ? CUPS_DEST_FLAGS_DEVICE : CUPS_DEST_FLAGS_NONE, 30000, nullptr, resource, sizeof resource, nullptr,
                                 nullptr);
  if (http == nullptr) return false;
  cups_dinfo_t* info = cupsCopyDestInfo(http, dest.get());
  bool ok = false;
  int jobId = 0;
  if (info != nullptr &&
      cupsCreateDestJob(http, dest.get(), info, &jobId, title.c_str(), 0, nullptr) == IPP_STATUS_OK) {
    bool sent = cupsStartDestDocument(http, dest.get(), info, jobId, title.c_str(), CUPS_FORMAT_RAW, 0, nullptr, 1) ==
                HTTP_STATUS_CONTINUE;
    if (sent) sent = sendBlocks(http);
    // The document is finished on every path once started, so the job does not hang open.
    const bool finished = cupsFinishDestDocument(http, dest.get(), info) == IPP_STATUS_OK;
    ok = sent && finished;
    if (!ok) cupsCancelDestJob(http, dest.get(), jobId);
  }
  if (info != nullptr) cupsFreeDestInfo(info);
  httpClose(http);
  return ok;
}

std::string SerialDevicePath(uint32_t n) {
  if (n < 1 || n > kMaxSerialPort) return {};
  const std::wstring table = SerialTablePath();
  if (!table.empty()) {
    const std::wstring mapped = ini::GetPrivateProfileString(L"Ports", L"COM" + std::to_wstring(n), L"", table);
    if (!mapped.empty()) return text::ToUtf8(mapped);
  }
  return "/dev/ttyS" + std::to_string(n - 1);
}

bool SerialPortExists(uint32_t n) {
  // Decided from the device node and the kernel's description of it, never by opening it:
  // opening a serial line raises its modem lines (DTR, RTS), which a plotter on the line sees.
  const std::string device = SerialDevicePath(n);
  struct stat node {};
  if (device.empty() || ::stat(device.c_str(), &node) != 0 || !S_ISCHR(node.st_mode)) return false;
  const std::string described =
      "/sys/dev/char/" + std::to_string(major(node.st_rdev)) + ":" + std::to_string(minor(node.st_rdev));
  std::error_code error;
  // Pseudo-terminals have no description; every other device must be a terminal.
  if (!std::filesystem::exists(described, error)) return true;
  const std::filesystem::path subsystem = std::filesystem::read_symlink(described + "/subsystem", error);
  if (error || subsystem.filename() != "tty") return false;
  // A UART slot the driver reserves without hardware behind it has the type 0 (unknown).
  std::ifstream type(described + "/type");
  int32_t uart = 1;
  if (type && type >> uart && uart == 0) return false;
  return true;
}

bool ReadSerialSettings(uint32_t n, SerialSettings& settings) {
  Fd fd(OpenSerial(n));
  termios tio{};
  if (!fd.ok() || ::tcgetattr(fd.get(), &tio) != 0) return false;
  settings.baud = BaudOf(cfgetospeed(&tio));
  switch (tio.c_cflag & CSIZE) {
    case CS5: settings.dataBits = 5; break;
    case CS6: settings.dataBits = 6; break;
    case CS7: settings.dataBits = 7; break;
    default: settings.dataBits = 8; break;
  }
  settings.parity = (tio.c_cflag & PARENB) == 0 ? 'N' : (tio.c_cflag & PARODD) != 0 ? 'O' : 'E';
  settings.stopBits = (tio.c_cflag & CSTOPB) != 0 ? 2 : 1;
  settings.hardwareFlow = (tio.c_cflag & CRTSCTS) != 0;
  return true;
}

bool ApplySerialSettings(uint32_t n, const SerialSettings& settings) {
  const speed_t speed = SpeedOf(settings.baud);
  if (speed == 0 || settings.dataBits < 5 || settings.dataBits > 8 || (settings.stopBits != 1 && settings.stopBits != 2))
    return false;
  Fd fd(OpenSerial(n));
  termios tio{};
  if (!fd.ok() || ::tcgetattr(fd.get(), &tio) != 0) return false;
  cfsetispeed(&tio, speed);
  cfsetospeed(&tio, speed);
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  static const tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  tio.c_cflag |= kSizes[settings.dataBits - 5];
  if (settings.parity == 'E') tio.c_cflag |= PARENB;
  if (settings.parity == 'O') tio.c_cflag |= PARENB | PARODD;
  if (settings.stopBits == 2) tio.c_cflag |= CSTOPB;
  if (settings.hardwareFlow) tio.c_cflag |= CRTSCTS;
  return ::tcsetattr(fd.get(), TCSANOW, &tio) == 0;
}

std::chrono::milliseconds SerialDrainBound() { return std::chrono::milliseconds(g_drainBoundMs.load()); }
void SetSerialDrainBound(std::chrono::milliseconds bound) { g_drainBoundMs.store(bound.count()); }

bool WriteSerialFile(uint32_t n, const std::wstring& path, std::chrono::milliseconds bound) {
  constexpr std::size_t kBlock = 512;
  constexpr int kQueue = 1024;  // the output queue the transfer keeps to
  Fd fd(OpenSerial(n));
  if (!fd.ok()) return false;
  termios tio{};
  if (::tcgetattr(fd.get(), &tio) != 0) return false;
  // A plotter takes the file's bytes as they stand: no output processing, no echo, no line
  // discipline (the port's speed and framing stay as configured).
  const speed_t in = cfgetispeed(&tio), out = cfgetospeed(&tio);
  const tcflag_t frame = tio.c_cflag & (CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  cfmakeraw(&tio);
  tio.c_cflag = (tio.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS)) | frame | CLOCAL | CREAD;
  cfsetispeed(&tio, in);
  cfsetospeed(&tio, out);
  if (::tcsetattr(fd.get(), TCSANOW, &tio) != 0) return false;
  int dtr = TIOCM_DTR;
  // A device without modem lines (a pseudo-terminal) has no DTR to raise.
  if (::ioctl(fd.get(), TIOCMBIS, &dtr) != 0 && errno != ENOTTY && errno != EINVAL) return false;

  std::istringstream file;
  if (!OpenPlotFile(path, file)) return false;
  char block[kBlock];
  using Clock = std::chrono::steady_clock;
  const auto nap = std::chrono::milliseconds(5);
  while (true) {
    file.read(block, sizeof block);
    const std::streamsize got = file.gcount();
    if (got <= 0) break;
    std::size_t done = 0;
    auto lastProgress = Clock::now();
    while (done < static_cast<std::size_t>(got)) {
      int queued = 0;
      const bool knowsQueue = ::ioctl(fd.get(), TIOCOUTQ, &queued) == 0;
      if (knowsQueue && kQueue - queued < static_cast<int>(got - done) && queued > 0) {
        if (Clock::now() - lastProgress > bound) return false;
        std::this_thread::sleep_for(nap);
        continue;
      }
      const ssize_t written = ::write(fd.get(), block + done, static_cast<std::size_t>(got) - done);
      if (written > 0) {
        done += static_cast<std::size_t>(written);
        lastProgress = Clock::now();
        continue;
      }
      if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
      if (Clock::now() - lastProgress > bound) return false;
      std::this_thread::sleep_for(nap);
    }
  }
  return file.eof() && !file.bad();
}

}  // namespace dw::platform::spool
