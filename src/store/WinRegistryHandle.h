// SPDX-License-Identifier: GPL-3.0-or-later
// An open registry key owned by one object: closed when its owner goes, unless it is borrowed.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <utility>

namespace runbolt::winreg {

// One open registry key, closed when its owner goes; a borrowed key (a predefined root) is never closed.
class KeyHandle {
public:
    KeyHandle() = default;
    static KeyHandle Owned(HKEY key) { return KeyHandle(key, true); }
    static KeyHandle Borrowed(HKEY key) { return KeyHandle(key, false); }
    ~KeyHandle() { reset(); }
    KeyHandle(KeyHandle&& other) noexcept
        : key_(std::exchange(other.key_, nullptr)), owned_(std::exchange(other.owned_, false)) {}
    KeyHandle& operator=(KeyHandle&& other) noexcept {
        if (this != &other) {
            reset();
            key_ = std::exchange(other.key_, nullptr);
            owned_ = std::exchange(other.owned_, false);
        }
        return *this;
    }
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;

    HKEY get() const { return key_; }

private:
    KeyHandle(HKEY key, bool owned) : key_(key), owned_(owned) {}
    void reset() {
        if (key_ && owned_)
            RegCloseKey(key_);
        key_ = nullptr;
        owned_ = false;
    }

    HKEY key_ = nullptr;
    bool owned_ = false;
};

} // namespace runbolt::winreg
