/*
 * Names the folder after the process id and the running test, creates it on construction and
 * deletes it on destruction.
 */
#pragma once

// A fresh, empty folder for one test, removed with everything in it afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace ventrolo {

class TempFolder {
  public:
    // Construct it only while a test is running, since current_test_info() is null otherwise.
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("ventrolo-test-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace ventrolo
