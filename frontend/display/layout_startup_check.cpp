#include "frontend/display/layout_startup_check.h"

#include "frontend/display/layout_fields.h"
#include "frontend/display/packed_image.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

bool FileExists(std::string_view path) { return !path.empty() && nivora::files::FileExists(path); }

namespace {

struct CustomPicture {
    std::string CLayoutFileFields::*visible;
    std::string_view picture;
    std::string_view packed;
};

}  // namespace

std::string CollectMissingStartupFiles(const CLayoutFileFields& layout, const StartupCheckSettings& s) {
    std::string message;
    const std::string& dir = s.layout_dir;
    auto exists = [&](std::string_view name) { return FileExists(dir + std::string(name)); };
    auto missing = [&](const std::string& folder, std::string_view name) {
        message += folder;
        message += name;
        message += " does not exist.\r\n";
    };

    if (!FileExists(s.metadata_dir + "FullList.txt")) missing(s.metadata_dir, "FullList.txt");
    if (!exists("Layout.png") && !exists("Layout.niv")) missing(dir, "Layout.png");

    g_bLayoutImagesUnpacked = false;
    g_UnpackedLayoutImages.ForgetFolder(dir);
    if (exists("Layout.niv")) {
        g_bLayoutImagesUnpacked = true;
        UnscrambleLayoutImage(dir + "Layout.niv", dir + "Layout.png");
    }

    const bool list_visible = layout.m_bListVisible == "YES";
    if ((layout.m_bMarqueeVisible == "YES" || list_visible) && !exists("missingMarquee.png"))
        missing(dir, "missingMarquee.png");
    if (list_visible && !exists("Selection.png")) missing(dir, "Selection.png");
    if (layout.m_bSnapVisible == "YES" && !exists("missingSnapShot.png")) missing(dir, "missingSnapShot.png");
    if (layout.m_bListTxtVisible == "YES") {
        if (!exists("ListSelection.png")) missing(dir, "ListSelection.png");
        if (!exists("ListBkGround.png")) missing(dir, "ListBkGround.png");
    }

    const CustomPicture customs[] = {
        {&CLayoutFileFields::m_bCustom1Visible, "MissingCustom1.png", "MissingCustom1.niv"},
        {&CLayoutFileFields::m_bCustom2Visible, "MissingCustom2.png", "MissingCustom2.niv"},
        {&CLayoutFileFields::m_bCustom3Visible, "Custom3.png", "Custom3.niv"},
        {&CLayoutFileFields::m_bCustom0Visible, "Custom0.png", "Custom0.niv"},
        {&CLayoutFileFields::m_bCustom4Visible, "Custom4.png", "Custom4.niv"},
    };
    for (const auto& custom : customs) {
        if (layout.*custom.visible != "YES") continue;
        const bool packed = exists(custom.packed);
        if (!exists(custom.picture) && !packed) missing(dir, custom.picture);
        if (packed) {
            g_bLayoutImagesUnpacked = true;
            UnscrambleLayoutImage(dir + std::string(custom.packed), dir + std::string(custom.picture));
        }
    }

    if (!exists("Layout.cfg")) missing(dir, "Layout.Cfg");
    if (s.screensaver == "YES" &&
        nivora::files::ListFolder(s.screensaver_dir, "*." + s.screensaver_extension).empty())
        message += s.screensaver_dir + " no Picture found.\r\n";
    return message;
}

int CheckStartupFiles(const CLayoutFileFields& layout, const StartupCheckSettings& settings,
                      const std::function<void()>& show_cursor) {
    std::string message = CollectMissingStartupFiles(layout, settings);
    if (message.empty()) return 1;
    if (!g_bCursorShown) {
        if (show_cursor) show_cursor();
        g_bCursorShown = true;
    }
    message += "Please check your Config File using NivoraManager.exe.";
    nivora::sys::ShowMessage(message, "Nivora", nivora::sys::MessageButtons::Ok, nivora::sys::MessageAnswer::Ok,
                             nivora::sys::MessageIcon::Warning);
    return 0;
}
