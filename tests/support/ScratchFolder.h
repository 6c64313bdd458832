#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Zindar::Testing {

// An empty folder under the temporary directory, named after the running test
// and the process so tests side by side (and two checkouts testing at once)
// never share one, and removed afterwards. Folders a
// test locked get their owner's rights back first, so removal never fails.
struct ScratchFolder {
    std::filesystem::path path;

    ScratchFolder() {
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string owner = test ? std::string(test->test_suite_name()) + "." + test->name() : "none";
        path = std::filesystem::temp_directory_path() /
               ("zindar-" + std::to_string(static_cast<long>(::getpid())) + "-" + owner);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        for (auto it = std::filesystem::recursive_directory_iterator(path, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_directory(error))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path, error);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
};

} // namespace Zindar::Testing
