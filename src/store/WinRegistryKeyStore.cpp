// SPDX-License-Identifier: GPL-3.0-or-later
// KeyStore over the current user's registry: one owned HKEY per Key, changes undone by a journal on failure.
#include "store/WinRegistryKeyStore.h"

#include "store/RegistryFold.h"
#include "store/WinRegistryHandle.h"
#include "store/WinRegistryJournal.h"
#include "store/WinRegistryKey.h"

#include <cstdint>

namespace runbolt {

namespace {

// A mutex every store over the same key opens by one name, in every process of the user's session, whichever
// build made it: the key's path as the registry compares it, hashed by FNV-1a, as a mutex's name holds no "\" and
// only so many characters.
HANDLE OpenStoreMutex(const std::string& base) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : RegistryFold(base))
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    const std::wstring name = L"Local\\Runbolt-registry-store-" + std::to_wstring(hash);
    return ::CreateMutexW(nullptr, FALSE, name.c_str());
}

// Holds the store's mutex while it lives. A Windows mutex may be taken again by the thread that holds it, so a unit
// inside another holds it once more. One left by a process that ended while it held it is taken all the same: the
// system hands it on as abandoned, and what that process wrote is what the registry kept.
class HeldMutex {
public:
    explicit HeldMutex(HANDLE mutex) : mutex_(mutex) {
        if (mutex_ && ::WaitForSingleObject(mutex_, INFINITE) == WAIT_FAILED)
            mutex_ = nullptr;
    }
    ~HeldMutex() {
        if (mutex_)
            ::ReleaseMutex(mutex_);
    }
    HeldMutex(const HeldMutex&) = delete;
    HeldMutex& operator=(const HeldMutex&) = delete;

private:
    HANDLE mutex_;
};

} // namespace

struct WinRegistryKeyStore::State {
    explicit State(const std::string& base) : mutex(OpenStoreMutex(base)) {}
    ~State() {
        if (mutex)
            ::CloseHandle(mutex);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    std::shared_ptr<winreg::Journal> journal = std::make_shared<winreg::Journal>();
    HANDLE mutex; // none when the system would not make one: units then run as they did alone
};

WinRegistryKeyStore::WinRegistryKeyStore(const std::string& base) : state_(std::make_unique<State>(base)) {
    const std::unique_ptr<Key> user =
        winreg::OpenKey(winreg::KeyHandle::Borrowed(HKEY_CURRENT_USER), state_->journal, std::wstring());
    top_ = user->createKey(base);
}

WinRegistryKeyStore::~WinRegistryKeyStore() = default;

std::unique_ptr<Key> WinRegistryKeyStore::createKey(const std::string& path) {
    return top_->createKey(path);
}

void WinRegistryKeyStore::RunAtomically(const std::function<void()>& work) {
    const HeldMutex held(state_->mutex);
    winreg::RunUndoable(*state_->journal, work);
}

void WinRegistryKeyStore::ReadAtomically(const std::function<void()>& work) {
    const HeldMutex held(state_->mutex);
    work();
}

} // namespace runbolt
