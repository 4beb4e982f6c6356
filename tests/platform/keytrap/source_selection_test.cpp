// Tests of platform/keytrap/source_selection.cpp: which source is chosen, with fake factories.
#include "platform/keytrap/source_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nivora::keytrap {
namespace {

// Does nothing but carry a name, which is enough for the selection, since the tests look only at
// the kind, the report and whether a source exists.
class NamedSource final : public KeySource {
  public:
    explicit NamedSource(std::string name) : name_(std::move(name)) {}
    std::string Describe() const override { return name_; }
    bool Start(KeyHandler) override { return true; }
    void Stop() override {}

  private:
    std::string name_;
};

// A factory that records its calls and either gives a source or refuses with a reason.
SourceFactory Fake(const std::string& name, bool available, std::vector<std::string>& calls) {
    // The name and the flag are copied, but calls is held by reference, so the caller's vector has
    // to outlive the factory.
    return [name, available, &calls](std::string& why_not) -> std::unique_ptr<KeySource> {
        calls.push_back(name);
        if (!available) {
            why_not = name + " unavailable";
            return nullptr;
        }
        return std::make_unique<NamedSource>(name + " source");
    };
}

struct SelectionCase {
    const char* name;
    bool evdev;
    bool xinput;
    // An empty choice means the usual order; a known name restricts the search to that source.
    const char* choice;
    SourceKind kind;
    std::vector<std::string> calls; // factories asked, in order
};

TEST(SourceSelectionTest, PicksTheFirstSourceThatWorks) {
    // Asking stops at the first source that works, so with evdev readable the xinput factory is
    // not called. A forced source that refuses ends in None with no fallback: "xinput" with only
    // evdev available calls just the xinput factory. "none" asks nobody, and an unknown word such
    // as "joystick" is treated like an empty choice.
    const std::vector<SelectionCase> cases = {
        {"evdev readable", true, true, "", SourceKind::Evdev, {"evdev"}},
        {"evdev only", true, false, "", SourceKind::Evdev, {"evdev"}},
        {"no keyboard, display", false, true, "", SourceKind::XInput, {"evdev", "xinput"}},
        {"neither", false, false, "", SourceKind::None, {"evdev", "xinput"}},
        {"forced xinput", true, true, "xinput", SourceKind::XInput, {"xinput"}},
        {"forced xinput unavailable", true, false, "xinput", SourceKind::None, {"xinput"}},
        {"forced evdev", true, true, "evdev", SourceKind::Evdev, {"evdev"}},
        {"forced none", true, true, "none", SourceKind::None, {}},
        {"unknown choice is the usual order",
         false,
         true,
         "joystick",
         SourceKind::XInput,
         {"evdev", "xinput"}},
    };
    for (const auto& c : cases) {
        // A new list for each row, declared before the factories that write to it; an old one
        // would still hold the calls of earlier rows.
        std::vector<std::string> calls;
        const SourceFactories factories{Fake("evdev", c.evdev, calls), Fake("xinput", c.xinput, calls)};
        const Selection selection = SelectKeySource(factories, c.choice);
        EXPECT_EQ(selection.kind, c.kind) << c.name;
        // The pointer and the kind have to agree: the source is null exactly when the kind is
        // None.
        EXPECT_EQ(selection.source != nullptr, c.kind != SourceKind::None) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

// On success the report is the source's own description. On failure it lists every factory asked,
// each as its name, a colon and the text that it left in why_not.
TEST(SourceSelectionTest, ReportNamesTheSourceOrEveryReason) {
    std::vector<std::string> calls;
    const Selection chosen = SelectKeySource({Fake("evdev", true, calls), Fake("xinput", true, calls)}, "");
    EXPECT_EQ(chosen.report, "evdev source");
    const Selection none = SelectKeySource({Fake("evdev", false, calls), Fake("xinput", false, calls)}, "");
    EXPECT_EQ(none.report, "no key source (evdev: evdev unavailable; xinput: xinput unavailable)");
}

TEST(SourceSelectionTest, MissingFactoryCountsAsUnavailable) {
    std::vector<std::string> calls;
    SourceFactories factories;
    // The evdev member stays an empty function. Calling that would throw std::bad_function_call,
    // so the selection has to pass over it and go on to xinput.
    factories.xinput = Fake("xinput", true, calls);
    const Selection selection = SelectKeySource(factories, "");
    EXPECT_EQ(selection.kind, SourceKind::XInput);
}

TEST(SourceSelectionTest, SystemXInputWithoutDisplaySaysSo) {
    // CI has no display: the XInput2 factory must refuse cleanly rather than hang or crash.
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as no display, the same as an unset one.
    if (display != nullptr && *display != '\0')
        GTEST_SKIP() << "a display is present";
    std::string why_not;
    // The system factory is called directly, without the selection, so that its own refusal and
    // reason are what is tested.
    EXPECT_EQ(SystemSourceFactories().xinput(why_not), nullptr);
    EXPECT_FALSE(why_not.empty());
}

} // namespace
} // namespace nivora::keytrap
