/*
 * Gives each services test a scratch folder, a fixed date and a signed-up set of services to call.
 * The services exist before SetUp runs, which then pins the clock and date pattern. Answers arrive
 * some frames after a request, so a test makes its request, pumps updates with Run and only then
 * looks at the files on disk.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/files/LocalClock.h"
#include "engine/files/WholeFile.h"
#include "engine/services/OnlineServices.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Zindar::Testing {

// Online services on a scratch folder, answering after kFrames frames, with
// the clock pinned to 14 March 2024 17:05:09 and the invariant date pattern.
struct ServicesTestContext : ::testing::Test {
    static constexpr int kFrames = 3;

    ScratchFolder scratch;
    std::filesystem::path cloud = scratch.path / "cloud";
    std::filesystem::path eventsFile = scratch.path / "data" / "analytics.jsonl";
    // Must stay below the two paths: members are initialised in declaration order and Make reads
    // both. Being last, it is also destroyed first, before the scratch folder.
    std::unique_ptr<Engine::OnlineServices> services = Make("alex");

    std::unique_ptr<Engine::OnlineServices> Make(const std::string &account) {
        return std::make_unique<Engine::OnlineServices>(
            Engine::OnlineServices::Settings{.cloudFolder = cloud.string(),
                                             .account = account,
                                             .eventsFile = eventsFile.string(),
                                             .answerFrames = kFrames});
    }

    void SetUp() override {
        Engine::LocalClock::SetNowForTesting([] { return Engine::LocalClock::DateTime{2024, 3, 14, 17, 5, 9}; });
        Engine::LocalClock::SetDevicePatternForTesting(Engine::LocalClock::Invariant());
        services->Games().SetProfilePictureFrames(kFrames);
    }
    void TearDown() override {
        // The overrides are static and would outlive this fixture, so they are taken back here for
        // the tests that follow.
        Engine::LocalClock::SetNowForTesting({});
        Engine::LocalClock::SetDevicePatternForTesting(std::nullopt);
        Engine::Log::SetCapture(false);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) services->Update();
    }

    std::filesystem::path SaveFile(const std::string &account = "alex") const {
        return cloud / account / "savedata.sav";
    }
    std::string Text(const std::filesystem::path &path) const {
        std::string text, reason;
        return Engine::WholeFile::Read(path.string(), text, reason) ? text : std::string("<missing>");
    }
    // A failed ASSERT_TRUE leaves only this helper; the calling test is marked failed but goes on.
    void PutCloudCopy(const std::string &text, const std::string &account = "alex") const {
        std::filesystem::create_directories(cloud / account);
        std::string reason;
        ASSERT_TRUE(Engine::WholeFile::Write(SaveFile(account).string(), text, reason)) << reason;
    }
};

} // namespace Zindar::Testing
