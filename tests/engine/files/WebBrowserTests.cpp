/*
 * Checks which addresses WebBrowser::Open hands to xdg-open and what it logs when it refuses one
 * or the opener fails. The fixture swaps the launcher for a recorder, so Open runs its own checks
 * and builds its argument list while no browser starts. Launcher and log capture are shared state,
 * set before each test and put back after it.
 */
#include "engine/core/Log.h"
#include "engine/files/WebBrowser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::WebBrowser;

namespace {

// Records what would have been started instead of starting a browser.
class WebBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed.
        WebBrowser::SetLauncher([this](const std::vector<std::string> &arguments, std::string &reason) {
            launched.push_back(arguments);
            reason = failure;
            // An empty failure means the opener started; any other text is handed back as the
            // reason along with false.
            return failure.empty();
        });
        Engine::Log::SetCapture(true);
        Engine::Log::SetQuiet(true);
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        WebBrowser::SetLauncher({});
        Engine::Log::SetCapture(false);
        Engine::Log::SetQuiet(false);
        Engine::Log::ClearCaptured();
    }

    std::vector<std::vector<std::string>> launched;
    std::string failure;
};

} // namespace

TEST_F(WebBrowserTest, WebAddressesGoToTheOpenerAsOneArgument) {
    const char *addresses[] = {
        "https://example.org/privacy",
        "http://example.org/a?b=c&d=e#f",
        "HTTPS://example.org/$(reboot);`id`|cat", // the shell's characters are only characters here
        "https://example.org/%20spaced",
    };
    for (const char *address : addresses) {
        launched.clear();
        EXPECT_TRUE(WebBrowser::Open(address)) << address;
        ASSERT_EQ(launched.size(), 1u) << address;
        // The whole address is one element of the list, so nothing splits it at & or ; on the way.
        EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", address}));
    }
    EXPECT_EQ(Engine::Log::Captured(), "");
}

TEST_F(WebBrowserTest, AnythingElseIsRefusedWithALogLineAndNothingStarts) {
    // The address with a zero byte passes its length, 20 characters plus the zero and the x,
    // because a plain literal would end at the zero and leave an acceptable address.
    const std::string addresses[] = {
        "",
        "https://",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "--help",
        "ftp://example.org",
        " https://example.org",
        "https://example.org/a b",
        "https://example.org/\nsecond-line",
        std::string("https://example.org/\0x", 22),
        "https://example.org/\x7f",
        "https://example.org/" + std::string(9000, 'a'),
    };
    for (const std::string &address : addresses) {
        Engine::Log::ClearCaptured();
        EXPECT_FALSE(WebBrowser::Open(address)) << address;
        EXPECT_NE(Engine::Log::Captured().find("Not opening"), std::string::npos) << address;
        // The first newline must also be the last character, which fails if a newline from the
        // address reaches the log.
        EXPECT_EQ(Engine::Log::Captured().find('\n'), Engine::Log::Captured().size() - 1)
            << "one line, control characters shown as '?': " << Engine::Log::Captured();
    }
    EXPECT_TRUE(launched.empty());
}

TEST_F(WebBrowserTest, AnOpenerThatCannotStartIsLogged) {
    failure = "No such file or directory";
    EXPECT_FALSE(WebBrowser::Open("https://example.org"));
    // The failed start is recorded too, and a count of one shows that Open does not try again.
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_NE(Engine::Log::Captured().find("xdg-open did not start: No such file or directory"), std::string::npos);
}
