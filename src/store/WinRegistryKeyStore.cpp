// SPDX-License-Identifier: GPL-3.0-or-later
// KeyStore over the current user's registry: one owned HKEY per Key, changes undone by a journal on failure.
#include "store/WinRegistryKeyStore.h"

#include "store/RegistryFold.h"
#include "store/StoreTexts.h"
#include "store/WinRegistryHandle.h"
#include "store/WinRegistryJournal.h"
#include "store/WinRegistryKey.h"
#include "store/WinRegistryStatus.h"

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

// The store as messages name it: its key, quoted.
Wording Named(const std::string& base) {
    return Wording(said::kQuoted, {base.empty() ? std::string("HKEY_CURRENT_USER") : "HKEY_CURRENT_USER\\" + base});
}

// Throws KeyStoreError: doing the store over base, in the system's words for its last error.
[[noreturn]] void FailForSystem(const Form& doing, const std::string& base) {
    const auto error = static_cast<LONG>(::GetLastError());
    throw KeyStoreError(winreg::StatusOf(error), Wording(doing, {Named(base), winreg::SystemMessage(error)}));
}

// Holds the store's mutex while it lives, or throws KeyStoreError (doing, the store's name, and why) when it cannot
// be had: another store over the key held it for longer than kStoreWaitMs, as the SQLite store gives up on a file
// another program keeps locked, so that a copy stuck in a change or a long export never freezes every other copy's
// save; or the system could not wait for it, in its own words. A Windows mutex may be taken again by the thread that
// holds it, so a unit inside another holds it once more. One left by a thread or process that ended while it held it
// is taken all the same: the system hands it on as abandoned, and what that one wrote is what the registry kept.
class HeldMutex {
public:
    HeldMutex(HANDLE mutex, const Form& doing, const std::string& base) : mutex_(mutex) {
        switch (::WaitForSingleObject(mutex_, kStoreWaitMs)) {
        case WAIT_OBJECT_0:
        case WAIT_ABANDONED:
            return;
        case WAIT_TIMEOUT:
            throw KeyStoreError(
                KeyStatus::IoError,
                Wording(doing, {Named(base), Wording(said::kHeldLocked, {std::to_string(kStoreWaitMs / 1000)})}));
        default:
            FailForSystem(doing, base);
        }
    }
    ~HeldMutex() { ::ReleaseMutex(mutex_); }
    HeldMutex(const HeldMutex&) = delete;
    HeldMutex& operator=(const HeldMutex&) = delete;

private:
    HANDLE mutex_;
};

} // namespace

struct WinRegistryKeyStore::State {
    explicit State(const std::string& base) : base(base), mutex(OpenStoreMutex(base)) {
        // Without the mutex no unit could keep another copy's out, and two copies saving one new name would mix
        // their entries again; a store that cannot keep its saves whole is refused outright, with the system's
        // reason, rather than opened to run unguarded.
        if (!mutex)
            FailForSystem(said::kCannotOpen, base);
    }
    ~State() { ::CloseHandle(mutex); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    std::shared_ptr<winreg::Journal> journal = std::make_shared<winreg::Journal>();
    std::string base;
    HANDLE mutex;
};

WinRegistryKeyStore::WinRegistryKeyStore(const std::string& base) : state_(std::make_unique<State>(base)) {
    const std::unique_ptr<Key> user =
        winreg::OpenKey(winreg::KeyHandle::Borrowed(HKEY_CURRENT_USER), state_->journal, std::wstring());
    top_ = user->createKey(base);
}

// Defined here because State must be a complete type where its unique_ptr is destroyed.
WinRegistryKeyStore::~WinRegistryKeyStore() = default;

std::unique_ptr<Key> WinRegistryKeyStore::createKey(const std::string& path) {
    return top_->createKey(path);
}

void WinRegistryKeyStore::RunAtomically(const std::function<void()>& work) {
    const HeldMutex held(state_->mutex, said::kCannotWriteTo, state_->base);
    winreg::RunUndoable(*state_->journal, work);
}

void WinRegistryKeyStore::ReadAtomically(const std::function<void()>& work) {
    const HeldMutex held(state_->mutex, said::kCannotRead, state_->base);
    work();
}

} // namespace runbolt
