// Plot spooling: raw jobs to a loopback IPP printer, and files written to pseudo-terminals that
// stand in for serial ports.
#include "plotlib/plotlib.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>

#include "base/app/plot_hooks.h"
#include "base/files/path_text.h"
#include "platform/spool/spool.h"
#include "plotlib/tests/spool_fixture.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

namespace fs = std::filesystem;
namespace spool = platform::spool;

class PlotlibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = ScratchFolder(DW_TEST_OUT);
    // Never the machine's own scheduler: its socket is a path of the test that nothing serves.
    cupsServer = std::make_unique<ScopedEnv>("CUPS_SERVER", (folder / "no-scheduler.sock").string());
    serialTable = std::make_unique<ScopedEnv>("DW_SERIAL_PORTS", (folder / "serialports.ini").string());
    spool::ClearDirectPrinters();
  }
  void TearDown() override {
    spool::ClearDirectPrinters();
    spool::SetSerialDrainBound(std::chrono::milliseconds(10000));
  }
  fs::path Write(const char* name, const std::string& bytes) {
    WriteWholeFile(folder / name, bytes);
    return folder / name;
  }
  // The one document the printer kept (its print command's output aside), or an empty path.
  static fs::path KeptDocument(const fs::path& spoolFolder) {
    fs::path found;
    for (const auto& entry : fs::recursive_directory_iterator(spoolFolder))
      if (entry.is_regular_file() && entry.path().extension() == ".dat") found = entry.path();
    return found;
  }
  static std::string Patterned(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 37 + i / 251) & 0xFF);
    return bytes;
  }

  fs::path folder;
  std::unique_ptr<ScopedEnv> cupsServer;
  std::unique_ptr<ScopedEnv> serialTable;
};

TEST_F(PlotlibTest, UnknownPrinterStartsNoJob) {
  const fs::path plot = Write("plot.hpgl", "IN;SP1;PU0,0;PD100,100;");
  std::wstring port = L"unchanged";
  EXPECT_FALSE(zun_printer_exist(L"dw-no-such-printer"));
  EXPECT_FALSE(zun_get_parallelport_name(L"dw-no-such-printer", port));
  EXPECT_EQ(L"unchanged", port);
  EXPECT_FALSE(zun_print_file(L"dw-no-such-printer", L"/tmp/never-written", TextFromPath(plot)));
  EXPECT_FALSE(fs::exists("/tmp/never-written"));
}

TEST_F(PlotlibTest, RawJobsArriveByteForByte) {
  const fs::path spoolFolder = folder / "spool";
  fs::create_directories(spoolFolder);
  if (::geteuid() != 0) GTEST_SKIP() << "ippeveprinter needs DNS-SD, and the test's avahi-daemon needs root";
  CLoopbackPrinter printer(folder, spoolFolder, "dwplot");
  ASSERT_TRUE(printer.Ready()) << "ippeveprinter did not start";
  spool::AddDirectPrinter(L"dwplot", printer.Uri());

  EXPECT_TRUE(zun_printer_exist(L"dwplot"));
  std::wstring port;
  ASSERT_TRUE(zun_get_parallelport_name(L"dwplot", port));
  EXPECT_EQ(0u, port.find(L"ipp://127.0.0.1:"));
  // The names are appended, never emptied first: two calls list the printer twice.
  std::vector<std::wstring> names;
  zun_get_printer_names(names);
  zun_get_printer_names(names);
  EXPECT_EQ(2, std::count(names.begin(), names.end(), L"dwplot"));

  struct Case {
    const char* name;
    std::size_t size;
  };
  for (const Case& c : {Case{"block.plt", 4096}, Case{"odd.plt", 9001}, Case{"empty.plt", 0}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WaitFor([&] { return printer.Idle(); }));
    for (const auto& entry : fs::directory_iterator(spoolFolder)) fs::remove_all(entry.path());
    const fs::path plot = Write(c.name, Patterned(c.size));
    const int jobs = printer.JobCount();
    ASSERT_TRUE(zun_print_file(L"dwplot", port, TextFromPath(plot)));
    EXPECT_EQ(jobs + 1, printer.JobCount());
    ASSERT_TRUE(WaitFor([&] { return printer.Idle(); }));
    // The printer keeps a document that holds bytes; an empty job leaves no document or an
    // empty one.
    const fs::path kept = KeptDocument(spoolFolder);
    if (c.size == 0 && kept.empty()) continue;
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(0, std::system(("cmp -s '" + kept.string() + "' '" + plot.string() + "'").c_str()));
  }
  const int jobs = printer.JobCount();
  EXPECT_FALSE(zun_print_file(L"dwplot", port, TextFromPath(folder / "missing.plt")));
  EXPECT_EQ(jobs, printer.JobCount());  // a missing file starts no job
}

TEST_F(PlotlibTest, SerialPortsMapThroughTheTable) {
  CPtyPair pair(folder / "com3", folder / "peer3");
  CPtyPair high(folder / "com256", folder / "peer256");
  CPtyPair beyond(folder / "com257", folder / "peer257");
  ASSERT_TRUE(pair.Ready() && high.Ready() && beyond.Ready()) << "socat did not start";
  Write("serialports.ini", "[Ports]\nCOM3=" + (folder / "com3").string() + "\nCOM256=" + (folder / "com256").string() +
                               "\nCOM257=" + (folder / "com257").string() + "\nCOM4=" + (folder / "none").string() +
                               "\nCOM6=/dev/null\n");
  // Listing and validating ports never opens them (an open raises the line's DTR): the
  // terminal behind COM3 sees no open until the transfer below.
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, fs::canonical(folder / "com3").c_str(), IN_OPEN), 0);
  char events[4096];
  // socat opens the terminal itself while it sets the pair up: wait until it has done so.
  for (int quiet = 0; quiet < 20;) {
    pollfd p{watch, POLLIN, 0};
    if (::poll(&p, 1, 10) > 0 && ::read(watch, events, sizeof events) > 0) quiet = 0;
    else ++quiet;
  }
  std::vector<uint32_t> ports{99};
  zun_enum_serialport(ports);
  EXPECT_EQ(99u, ports.front());  // appended, not emptied
  EXPECT_NE(ports.end(), std::find(ports.begin(), ports.end(), 3u));
  EXPECT_NE(ports.end(), std::find(ports.begin(), ports.end(), 256u));
  EXPECT_EQ(ports.end(), std::find(ports.begin(), ports.end(), 257u));  // never probed
  EXPECT_EQ(ports.end(), std::find(ports.begin(), ports.end(), 4u));
  EXPECT_TRUE(zun_validate_serialport(3));
  // 4 names no file, 6 a device that is no terminal.
  for (uint32_t n : {0u, 4u, 6u, 257u}) EXPECT_FALSE(zun_validate_serialport(n)) << n;
  EXPECT_EQ("", spool::SerialDevicePath(257));
  EXPECT_EQ("/dev/ttyS4", spool::SerialDevicePath(5));
  EXPECT_LT(::read(watch, events, sizeof events), 0) << "a port was opened to list it";
  ::close(watch);

  // A file arrives whole at the other end, line ends and end-of-file marks included.
  const std::string bytes = Patterned(5000) + "\n\r\x1A\x03";
  const fs::path plot = Write("plot.hpgl", bytes);
  const int peer = ::open((folder / "peer3").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(peer, 0);
  std::string received;
  std::thread reader([&] {
    char buffer[1024];
    for (int idle = 0; idle < 300 && received.size() < bytes.size();) {
      pollfd p{peer, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) {
        ++idle;
        continue;
      }
      const ssize_t got = ::read(peer, buffer, sizeof buffer);
      if (got > 0) received.append(buffer, static_cast<std::size_t>(got));
    }
  });
  const bool written = zun_write_commport(3, TextFromPath(plot));
  reader.join();
  ::close(peer);
  EXPECT_TRUE(written);
  EXPECT_EQ(bytes, received);
  EXPECT_FALSE(zun_write_commport(3, TextFromPath(folder / "missing.hpgl")));
  EXPECT_FALSE(zun_write_commport(257, TextFromPath(plot)));
}

TEST_F(PlotlibTest, PortThatNeverDrainsGivesUpAfterTheBound) {
  CPtyPair pair(folder / "com1", folder / "peer1");  // nobody reads the peer
  ASSERT_TRUE(pair.Ready()) << "socat did not start";
  Write("serialports.ini", "[Ports]\nCOM1=" + (folder / "com1").string() + "\n");
  spool::SetSerialDrainBound(std::chrono::milliseconds(200));
  const fs::path plot = Write("big.hpgl", Patterned(4 << 20));
  EXPECT_FALSE(zun_write_commport(1, TextFromPath(plot)));
}

class ScriptedPlotHooks : public IPlotHooks {
 public:
  bool confirm = false;
  int cursors = 0;
  int begun = 0;
  void BeginWaitCursor() override {
    ++cursors;
    ++begun;
  }
  void EndWaitCursor() override { --cursors; }
  bool ConfigureSerialPort(uint32_t, const std::wstring&, void*, spool::SerialSettings& settings) override {
    seen = settings;
    settings.baud = 19200;
    settings.parity = 'E';
    return confirm;
  }
  spool::SerialSettings seen;
};

TEST_F(PlotlibTest, ConfigurationDialogAppliesOnlyWhatIsConfirmed) {
  CPtyPair pair(folder / "com2", folder / "peer2");
  ASSERT_TRUE(pair.Ready()) << "socat did not start";
  Write("serialports.ini", "[Ports]\nCOM2=" + (folder / "com2").string() + "\n");
  ScriptedPlotHooks hooks;
  SetPlotHooks(&hooks);
  spool::SerialSettings before;
  ASSERT_TRUE(spool::ReadSerialSettings(2, before));
  EXPECT_FALSE(zun_config_serialport(2, nullptr));  // cancelled
  spool::SerialSettings after;
  ASSERT_TRUE(spool::ReadSerialSettings(2, after));
  EXPECT_EQ(before.baud, after.baud);
  EXPECT_EQ(before.baud, hooks.seen.baud);  // the dialog starts from the port's settings
  hooks.confirm = true;
  EXPECT_TRUE(zun_config_serialport(2, nullptr));
  ASSERT_TRUE(spool::ReadSerialSettings(2, after));
  EXPECT_EQ(19200u, after.baud);  // (a pseudo-terminal keeps no parity: only the speed is checked)
  Write("serialports.ini", "[Ports]\nCOM2=" + (folder / "com2").string() + "\nCOM5=" + (folder / "none").string() + "\n");
  EXPECT_FALSE(zun_config_serialport(5, nullptr));  // no such device file
  // The wait cursor of a print is put back on every path.
  zun_print_file(L"dw-no-such-printer", L"", L"");
  EXPECT_EQ(1, hooks.begun);
  EXPECT_EQ(0, hooks.cursors);
  SetPlotHooks(nullptr);
}

}  // namespace
}  // namespace dw::test
