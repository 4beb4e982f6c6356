// platform/keytrap: the process-wide hook over the key watch and the selected source.
#include "platform/keytrap/keytrap.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/keytrap/key_watch.h"
#include "platform/keytrap/source_selection.h"
#include "platform/keytrap/testing.h"

namespace nivora::keytrap {
namespace {

struct Hook {
    std::mutex mutex; // guards everything but the watch and the code
    KeyWatch watch;
    bool installed = false;
    std::unique_ptr<KeySource> source;
    std::string report;
    const void* window = nullptr;
    int mode = 0;
    std::optional<SourceFactories> factories; // tests' factories
    std::atomic<std::uint32_t> application_code{0};
};

// Never destroyed: a source's thread may still deliver keys while the program ends.
Hook& TheHook() {
    static Hook* hook = new Hook;
    return *hook;
}

void UninstallLocked(Hook& hook) {
    if (hook.source)
        hook.source->Stop();
    hook.source.reset();
    hook.installed = false;
    hook.report.clear();
    hook.watch.Reset();
}

} // namespace

bool InstallKBHook(const void* window, int mode) {
    Hook& hook = TheHook();
    std::lock_guard lock(hook.mutex);
    if (hook.installed)
        return hook.source != nullptr;
    hook.installed = true;
    hook.window = window;
    hook.mode = mode;
    Selection selection = hook.factories ? SelectKeySource(*hook.factories, "") : SelectSystemKeySource();
    hook.report = selection.report;
    if (selection.source &&
        selection.source->Start([&hook](const KeyEvent& event) { hook.watch.OnKey(event); })) {
        hook.source = std::move(selection.source);
    } else if (selection.source) {
        hook.report += " (could not start)";
    }
    return hook.source != nullptr;
}

void SetApplicationCode(std::uint32_t code) {
    TheHook().application_code = code;
}
std::uint32_t ApplicationCode() {
    return TheHook().application_code;
}

bool IsCreditKeyPressed() {
    return TheHook().watch.TakeCreditPress();
}
bool IsEscapePressed() {
    return TheHook().watch.TakeEscapePress();
}
int GetKey5Count() {
    return TheHook().watch.Key5Count();
}
int GetKey6Count() {
    return TheHook().watch.Key6Count();
}
void ResetKeyCount() {
    TheHook().watch.Reset();
}

std::string KeyTrapReport() {
    Hook& hook = TheHook();
    std::lock_guard lock(hook.mutex);
    return hook.report;
}

namespace testing {

void UseSourceFactories(SourceFactories factories) {
    Hook& hook = TheHook();
    std::lock_guard lock(hook.mutex);
    UninstallLocked(hook);
    hook.factories = std::move(factories);
}

TestKeySource UseTestSource() {
    TestKeySource source;
    SourceFactories factories;
    factories.evdev = [source](std::string&) -> std::unique_ptr<KeySource> {
        return std::make_unique<TestKeySource>(source);
    };
    UseSourceFactories(std::move(factories));
    return source;
}

void Reset() {
    Hook& hook = TheHook();
    std::lock_guard lock(hook.mutex);
    UninstallLocked(hook);
    hook.factories.reset();
}

} // namespace testing
} // namespace nivora::keytrap
