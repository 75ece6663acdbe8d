// A store in a temporary folder that the test owns, so no test touches the user's groups.
#pragma once

#include "GroupStore.h"
#include "SqliteKeyStore.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace runbolt::test {

// A fresh temporary folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("runbolt-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// XDG_CONFIG_HOME pointed into a temporary folder, with the store opened at its default path there.
class TempStore {
public:
    TempStore() {
        previous_ =
            std::getenv("XDG_CONFIG_HOME") ? std::optional<std::string>(std::getenv("XDG_CONFIG_HOME")) : std::nullopt;
        setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1);
        hive = std::make_unique<SqliteKeyStore>(SqliteKeyStore::DefaultPath());
    }
    ~TempStore() {
        hive.reset();
        if (previous_)
            setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    std::string File() const { return SqliteKeyStore::DefaultPath(); }
    // A second handle on the root key, as another window would hold.
    GroupStore Groups() { return GroupStore(*hive); }

    std::unique_ptr<KeyStore> hive;

private:
    TempDir dir_;
    std::optional<std::string> previous_;
};

} // namespace runbolt::test
