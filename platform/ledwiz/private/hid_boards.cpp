// The machine's LED-Wiz boards through hidapi's hidraw back end.
//
// Unverified on a real board: which interface to open when a board (or a board emulating one) shows
// more than one HID interface; we open the first one that enumeration lists for the product id.
#include <hidapi.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <string>

#include "platform/ledwiz/board_link.h"
#include "platform/system/system.h"

namespace nivora::ledwiz {

namespace {

std::string Narrow(const wchar_t* text) {
    std::string out;
    if (text == nullptr) return out;
    for (; *text != 0; ++text) out += (*text >= 0x20 && *text < 0x7F) ? static_cast<char>(*text) : '?';
    return out;
}

// hidapi's start and end are process-wide: the first link starts it, the last one ends it.
std::mutex g_hid_users_mutex;
int g_hid_users = 0;

class HidBoardLink final : public BoardLink {
public:
    HidBoardLink() {
        std::lock_guard lock(g_hid_users_mutex);
        if (g_hid_users == 0 && hid_init() != 0) {
            sys::Trace("LED-Wiz: hidapi did not start: " + Narrow(hid_error(nullptr)) + "\r\n");
            return;
        }
        ++g_hid_users;
        ready_ = true;
    }

    ~HidBoardLink() override {
        for (auto& [board, device] : open_) hid_close(device);
        if (!ready_) return;
        std::lock_guard lock(g_hid_users_mutex);
        if (--g_hid_users == 0) hid_exit();
    }

    std::vector<std::uint16_t> AttachedProductIds() override {
        std::vector<std::uint16_t> ids;
        for (const auto& [product_id, path] : Enumerate()) ids.push_back(product_id);
        return ids;
    }

    bool Open(int board) override {
        if (board < 1 || board > kMaxBoards) return false;
        if (open_.count(board) != 0) return true;
        const auto devices = Enumerate();
        const auto it = devices.find(ProductIdOf(board));
        if (it == devices.end()) return false;
        hid_device* device = hid_open_path(it->second.c_str());
        if (device == nullptr) {
            sys::Trace("LED-Wiz: board " + std::to_string(board) + " (" + it->second +
                       ") did not open: " + Narrow(hid_error(nullptr)) +
                       " (is the udev rule installed?)\r\n");
            return false;
        }
        open_[board] = device;
        return true;
    }

    void Close(int board) override {
        const auto it = open_.find(board);
        if (it == open_.end()) return;
        hid_close(it->second);
        open_.erase(it);
    }

    bool Write(int board, const Report& report) override {
        const auto it = open_.find(board);
        if (it == open_.end()) return false;
        // No report id: hidapi takes a leading 0 byte and sends the eight bytes after it.
        std::array<unsigned char, 9> buffer{};
        std::copy(report.begin(), report.end(), buffer.begin() + 1);
        if (hid_write(it->second, buffer.data(), buffer.size()) < 0) {
            // The board was pulled out or refused the report: close it; the next Open finds it anew.
            sys::Trace("LED-Wiz: write to board " + std::to_string(board) +
                       " failed: " + Narrow(hid_error(it->second)) + "\r\n");
            hid_close(it->second);
            open_.erase(it);
            return false;
        }
        return true;
    }

    std::string Describe() const override { return "hidraw"; }

private:
    // Product id -> the first device path listed for it, over every device with the boards' vendor id.
    std::map<std::uint16_t, std::string> Enumerate() {
        std::map<std::uint16_t, std::string> devices;
        if (!ready_) return devices;
        hid_device_info* list = hid_enumerate(kVendorId, 0);
        for (hid_device_info* info = list; info != nullptr; info = info->next) {
            if (info->path != nullptr) devices.emplace(info->product_id, info->path);
        }
        hid_free_enumeration(list);
        return devices;
    }

    bool ready_ = false;
    std::map<int, hid_device*> open_;
};

}  // namespace

std::unique_ptr<BoardLink> MakeHidBoardLink() { return std::make_unique<HidBoardLink>(); }

}  // namespace nivora::ledwiz
