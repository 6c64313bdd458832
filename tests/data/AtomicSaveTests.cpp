#include "data/UserDataDocument.h"
#include "engine/files/WholeFile.h"
#include "kit/Serializer.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Quorv::GamedevKit::IO::Serializer;
using Quorv::Zindar::Game::UserData;
using Quorv::Zindar::Game::UserDataDocument;

namespace {

// The save document of the n-th save: every save has other bytes and another length.
std::string Save(int n) {
    UserData data;
    data.nickname = "Racer " + std::string(static_cast<std::size_t>(n % 97), '*');
    data.coins = n;
    data.timeSaved = "03/14/2024 17:05:09";
    return UserDataDocument::ToJson(data);
}

} // namespace

// A process killed at any moment of a save leaves the previous document or a
// later one, never a mix, an empty file or a half-written one.
TEST(AtomicSave, AWriterKilledAtRandomMomentsLeavesAWholeDocument) {
    Zindar::Testing::ScratchFolder scratch;
    const std::string path = (scratch.path / "savedata.sav").string();
    std::string reason;
    ASSERT_TRUE(Serializer::Write(path, Save(0), reason)) << reason;

    std::mt19937 delays(1234u);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int last = 0, advanced = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int kill = 0; kill < 300; ++kill) {
        const int from = last;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string ignored;
            for (int n = from + 1;; ++n) Serializer::Write(path, Save(n), ignored);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(delays)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        std::string text;
        ASSERT_TRUE(Engine::WholeFile::Read(path, text, reason)) << reason;
        const Serializer::Dictionary data = Serializer::ToDictionary(text); // throws on a torn file
        std::int32_t coins = -1;
        ASSERT_TRUE(data.TryGetInt(UserData::CoinsKey, coins));
        ASSERT_EQ(text, Save(coins)) << "after kill " << kill;
        ASSERT_GE(coins, from) << "never older than what was there";
        advanced += coins > from;
        last = coins;
    }
    EXPECT_GT(advanced, 0) << "some children got to write";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}
