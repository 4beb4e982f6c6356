// Tests of platform/system/power_off.cpp: the request reaches logind's PowerOff with interactive
// off, a refusal comes back with logind's reason, an unreachable bus is a refusal. The "system bus"
// here is a private dbus-daemon with a stand-in logind; these tests never talk to the real one.
#include "platform/system/power_off.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace nivora::sys {
namespace {

namespace fs = std::filesystem;
using nivora::testing::TempDir;

// A private bus with one service named org.freedesktop.login1 answering PowerOff.
class StandInLogind {
  public:
    // Starts the daemon, waits for its socket, then starts the service thread and waits until it
    // owns the name. Each wait is bounded at 1500 steps of 10 ms, about 15 seconds. A step that
    // fails does not throw: it leaves ready_ false, so a test has to check ready() before it uses
    // the address.
    StandInLogind(const fs::path& folder, bool refuse) : refuse_(refuse) {
        const fs::path socket = folder / "bus";
        address_ = "unix:path=" + socket.string();
        const fs::path config = folder / "bus.conf";
        std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""
                                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                 "<busconfig><type>session</type><listen>" << address_ << "</listen>"
                                 "<auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                                 "</policy></busconfig>\n";
        daemon_ = fork();
        if (daemon_ == 0) {
            execlp("dbus-daemon", "dbus-daemon", "--nofork", ("--config-file=" + config.string()).c_str(),
                   static_cast<char*>(nullptr));
            // Reached only when execlp fails. _exit ends the child without running the exit
            // handlers and stdio flushes it inherited from the test program.
            _exit(127);
        }
        // A loaded machine (a parallel run under a sanitizer) can take seconds to start the daemon.
        for (int i = 0; i < 1500 && !fs::exists(socket); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // No thread exists yet on this path, but the child may, so the destructor checks the two
        // separately.
        if (!fs::exists(socket)) return;
        service_ = std::thread([this] { Serve(); });
        for (int i = 0; i < 1500 && !ready_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The order matters: the thread is told to stop and joined while its bus is still alive, and
    // only then is the daemon terminated. waitpid reaps the child so that no zombie is left
    // behind.
    ~StandInLogind() {
        stop_ = true;
        if (service_.joinable()) service_.join();
        if (daemon_ > 0) {
            kill(daemon_, SIGTERM);
            waitpid(daemon_, nullptr, 0);
        }
    }

    bool ready() const { return ready_; }
    const std::string& address() const { return address_; }
    int calls() const { return calls_; }
    int last_interactive() const { return last_interactive_; }

  private:
    // Runs on the service thread, called from sd_bus_process in Serve(). The results go into
    // atomics because the test thread reads them.
    static int OnPowerOff(sd_bus_message* message, void* userdata, sd_bus_error* error) {
        auto* self = static_cast<StandInLogind*>(userdata);
        // sd-bus stores a D-Bus boolean ("b") in an int, not in a C++ bool, so the variable must
        // have this size.
        int interactive = -1;
        if (sd_bus_message_read(message, "b", &interactive) < 0) return -EINVAL;
        self->last_interactive_ = interactive;
        ++self->calls_;
        // The call has been counted by now, so a refused request shows up in calls() as well. The
        // name and text set here travel back to the caller as the D-Bus error.
        if (self->refuse_) {
            sd_bus_error_set_const(error, "org.freedesktop.DBus.Error.AccessDenied", "Not allowed here");
            return -EACCES;
        }
        return sd_bus_reply_method_return(message, "");
    }

    void Serve() {
        // Static because sd-bus keeps pointing at the table for as long as the object is
        // registered.
        static const sd_bus_vtable vtable[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("PowerOff", "b", "", &StandInLogind::OnPowerOff, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_VTABLE_END,
        };
        sd_bus* bus = nullptr;
        sd_bus_slot* slot = nullptr;
        // The socket file appears before the daemon listens on it: connect until it answers.
        for (int attempt = 0; attempt < 1500 && !stop_; ++attempt) {
            if (sd_bus_new(&bus) < 0) return;
            sd_bus_set_address(bus, address_.c_str());
            // Makes sd-bus introduce itself with the Hello call that a bus daemon expects before
            // other messages.
            sd_bus_set_bus_client(bus, 1);
            if (sd_bus_start(bus) >= 0) break;
            // A connection that failed to start is thrown away and the next attempt makes a new
            // one. Setting bus to null also lets the check after the loop recognise that no
            // attempt succeeded.
            sd_bus_unref(bus);
            bus = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (bus == nullptr) return;
        // The object is registered before the name is requested, so whoever finds the name on the
        // bus also finds the method. ready_ turns true only after both succeed.
        if (sd_bus_add_object_vtable(bus, &slot, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                     vtable, this) >= 0 &&
            sd_bus_request_name(bus, "org.freedesktop.login1", 0) >= 0) {
            ready_ = true;
            while (!stop_) {
                const int r = sd_bus_process(bus, nullptr);
                if (r < 0) break;
                // Zero means nothing is left to process. The wait is limited to 50,000
                // microseconds, so stop_ is looked at again after at most about 50 ms even on a
                // quiet bus.
                if (r == 0) sd_bus_wait(bus, 50'000);
            }
        }
        sd_bus_slot_unref(slot);
        sd_bus_flush_close_unref(bus);
    }

    bool refuse_;
    std::string address_;
    pid_t daemon_ = -1;
    std::thread service_;
    // Shared by the test thread and the service thread, hence atomic. refuse_ and address_ need no
    // such care: they are set before the thread starts and do not change afterwards.
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::atomic<int> calls_{0};
    std::atomic<int> last_interactive_{-1};
};

class PowerOffTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Whatever happens below, never the machine's own bus.
        setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (dir_.path() / "none").string()).c_str(), 1);
    }
    void TearDown() override { unsetenv("DBUS_SYSTEM_BUS_ADDRESS"); }
    // Outlives the StandInLogind a test creates as a local, so the folder with the socket is still
    // there while the daemon shuts down.
    TempDir dir_;
};

bool HaveBusDaemon() { return std::system("command -v dbus-daemon > /dev/null 2>&1") == 0; }

TEST_F(PowerOffTest, RequestReachesLogindWithoutAskingForAPassword) {
    if (!HaveBusDaemon()) GTEST_SKIP() << "dbus-daemon is not installed";
    StandInLogind logind(dir_.path(), /*refuse=*/false);
    ASSERT_TRUE(logind.ready());
    setenv("DBUS_SYSTEM_BUS_ADDRESS", logind.address().c_str(), 1);

    const PowerOffResult result = RequestPowerOff();
    EXPECT_TRUE(result.requested) << result.reason;
    EXPECT_EQ(logind.calls(), 1);
    // 0 is "interactive off" as received; -1 would mean that no call arrived.
    EXPECT_EQ(logind.last_interactive(), 0);
}

TEST_F(PowerOffTest, RefusalComesBackWithLogindsReason) {
    if (!HaveBusDaemon()) GTEST_SKIP() << "dbus-daemon is not installed";
    StandInLogind logind(dir_.path(), /*refuse=*/true);
    ASSERT_TRUE(logind.ready());
    setenv("DBUS_SYSTEM_BUS_ADDRESS", logind.address().c_str(), 1);

    const PowerOffResult result = RequestPowerOff();
    EXPECT_FALSE(result.requested);
    EXPECT_NE(result.reason.find("AccessDenied"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("Not allowed here"), std::string::npos) << result.reason;
}

TEST_F(PowerOffTest, UnreachableBusIsARefusalNotACrash) {
    const PowerOffResult result = RequestPowerOff();
    EXPECT_FALSE(result.requested);
    EXPECT_FALSE(result.reason.empty());
}

TEST_F(PowerOffTest, HookReplacesTheRequestUntilReset) {
    int asked = 0;
    // The hook refers to a local variable, so it has to be reset before this test returns.
    SetPowerOffHook([&asked] {
        ++asked;
        return PowerOffResult{true, {}};
    });
    EXPECT_TRUE(RequestPowerOff().requested);
    EXPECT_EQ(asked, 1);
    SetPowerOffHook({});
    EXPECT_FALSE(RequestPowerOff().requested);  // the unreachable bus of SetUp again
    // Still 1: the second request went past the removed hook.
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace nivora::sys
