// SPDX-License-Identifier: GPL-3.0-or-later
// A key of the registry store, over the wide-character registry functions.
#include "store/WinRegistryKey.h"

#include "store/StoreTexts.h"
#include "store/WinRegistryStatus.h"
#include "store/WinRegistryText.h"
#include "store/WinRegistryTexts.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace runbolt::winreg {

namespace {

bool IsText(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// A value as the registry holds it, UTF-16 and all, so that undoing a change puts back exactly what was there.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// Reads the raw value; nothing when there is none. Other failures are the registry status, left to the caller.
LONG QueryRaw(HKEY key, const wchar_t* name, std::optional<RawValue>& result) {
    result.reset();
    RawValue raw;
    DWORD size = 0;
    LONG status = RegQueryValueExW(key, name, nullptr, &raw.type, nullptr, &size);
    // The value may grow between the two calls; then ask again with the size it has now.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        raw.data.resize(size);
        status = RegQueryValueExW(key, name, nullptr, &raw.type, raw.data.empty() ? nullptr : raw.data.data(), &size);
        if (status == ERROR_SUCCESS) {
            raw.data.resize(size);
            result = std::move(raw);
            return ERROR_SUCCESS;
        }
    }
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

LONG SetRaw(HKEY key, const wchar_t* name, DWORD type, const BYTE* data, std::size_t size) {
    static const BYTE nothing = 0;
    return RegSetValueExW(key, name, 0, type, size ? data : &nothing, static_cast<DWORD>(size));
}

using SharedHandle = std::shared_ptr<const KeyHandle>;

class WinRegistryKey : public Key {
public:
    // where is the key's path below HKEY_CURRENT_USER ("" for HKEY_CURRENT_USER itself).
    WinRegistryKey(KeyHandle handle, std::shared_ptr<Journal> journal, std::wstring where)
        : handle_(std::make_shared<const KeyHandle>(std::move(handle))), journal_(std::move(journal)),
          where_(std::move(where)) {}

    std::unique_ptr<Key> createKey(const std::string& path) override {
        const Wording action(said::kCannotCreateKey, {Quoted(path)});
        const std::wstring wide = KeyPath(path, action);
        std::vector<std::wstring> created; // the levels this call makes, outermost first
        if (journal_->recording()) {
            const auto parts = Components(wide);
            for (std::size_t depth = parts.size(); depth > 0; --depth) {
                HKEY probe = nullptr;
                if (RegOpenKeyExW(handle_->get(), Join(parts, depth).c_str(), 0, KEY_READ, &probe) == ERROR_SUCCESS) {
                    const KeyHandle found = KeyHandle::Owned(probe);
                    break;
                }
                created.insert(created.begin(), Join(parts, depth));
            }
        }
        HKEY key = nullptr;
        Check(RegCreateKeyExW(handle_->get(), wide.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              action);
        auto result = std::make_unique<WinRegistryKey>(KeyHandle::Owned(key), journal_, Below(wide));
        for (const std::wstring& level : created)
            Record([level = Below(level), path] {
                Check(RegDeleteKeyW(HKEY_CURRENT_USER, level.c_str()),
                      Wording(said::kCannotUndoCreatingKey, {Quoted(path)}));
            });
        return result;
    }

    std::unique_ptr<Key> openKey(const std::string& path) override {
        const Wording action(said::kCannotOpenKey, {Quoted(path)});
        const std::wstring wide = KeyPath(path, action);
        HKEY key = nullptr;
        LONG status = RegOpenKeyExW(handle_->get(), wide.c_str(), 0, KEY_ALL_ACCESS, &key);
        if (status == ERROR_ACCESS_DENIED)
            status = RegOpenKeyExW(handle_->get(), wide.c_str(), 0, KEY_READ, &key);
        Check(status, action);
        return std::make_unique<WinRegistryKey>(KeyHandle::Owned(key), journal_, Below(wide));
    }

    std::vector<std::string> subkeyNames() override {
        std::vector<std::string> names;
        for (const std::wstring& name : SubkeyNames(handle_->get(), said::kCannotListSubkeys))
            names.push_back(Narrow(name.data(), name.size()));
        return names;
    }

    std::vector<std::string> valueNames() override {
        std::vector<std::string> names;
        for (const std::wstring& name : ValueNames(handle_->get(), said::kCannotListValues))
            names.push_back(Narrow(name.data(), name.size()));
        return names;
    }

    std::optional<Value> readValue(const std::string& name) override {
        const Wording action(said::kCannotReadValue, {Quoted(name)});
        const std::wstring wide = ValueName(name, action);
        std::optional<RawValue> raw;
        Check(QueryRaw(handle_->get(), wide.c_str(), raw), action);
        if (!raw)
            return std::nullopt;

        Value value;
        value.type = static_cast<ValueType>(raw->type);
        if (IsText(raw->type)) {
            // An odd last byte is no UTF-16 unit: the ANSI functions drop it too.
            std::wstring units(raw->data.size() / sizeof(wchar_t), L'\0');
            std::memcpy(units.data(), raw->data.data(), units.size() * sizeof(wchar_t));
            const std::string text = Narrow(units.data(), units.size());
            value.data.assign(text.begin(), text.end());
        } else {
            value.data = std::move(raw->data);
        }
        return value;
    }

    void writeValue(const std::string& name, const Value& value) override {
        const Wording action(said::kCannotWriteValue, {Quoted(name)});
        const std::wstring wide = ValueName(name, action);
        const auto type = static_cast<DWORD>(value.type);
        std::wstring text;
        const BYTE* bytes = value.data.data();
        std::size_t size = value.data.size();
        if (IsText(type)) {
            // Embedded NULs convert to NUL units, so the stored data keeps them where they were.
            text = Widen(reinterpret_cast<const char*>(value.data.data()), value.data.size(), action);
            size = text.size() * sizeof(wchar_t);
            // The registry counts a NUL that follows text given without one; a unit that is no NUL keeps the data
            // exactly as given.
            text.push_back(L'\xFFFF');
            bytes = reinterpret_cast<const BYTE*>(text.data());
        }
        if (size > std::numeric_limits<DWORD>::max())
            Refuse(action, said::kDataTooLarge);
        std::optional<RawValue> before;
        if (journal_->recording())
            Check(QueryRaw(handle_->get(), wide.c_str(), before), action);
        Check(SetRaw(handle_->get(), wide.c_str(), type, bytes, size), action);
        if (journal_->recording())
            RecordValue(wide, std::move(before), Wording(said::kCannotUndoWritingValue, {Quoted(name)}));
    }

    void deleteValue(const std::string& name) override {
        const Wording action(said::kCannotDeleteValue, {Quoted(name)});
        std::wstring wide = ValueName(name, action);
        std::optional<RawValue> before;
        if (journal_->recording()) {
            Check(QueryRaw(handle_->get(), wide.c_str(), before), action);
            // Put back under the name as it was stored, not as this call spelled it.
            for (const std::wstring& stored : ValueNames(handle_->get(), action))
                if (SameName(stored, wide))
                    wide = stored;
        }
        Check(RegDeleteValueW(handle_->get(), wide.c_str()), action);
        if (journal_->recording())
            RecordValue(wide, std::move(before), Wording(said::kCannotUndoDeletingValue, {Quoted(name)}));
    }

    void deleteKey(const std::string& path) override {
        const Wording action(said::kCannotDeleteKey, {Quoted(path)});
        const std::wstring wide = KeyPath(path, action);
        std::wstring restorePath;
        std::vector<std::pair<std::wstring, RawValue>> values;
        if (journal_->recording())
            Snapshot(wide, action, restorePath, values);
        Check(RegDeleteKeyW(handle_->get(), wide.c_str()), action);
        if (journal_->recording())
            Record([restorePath = Below(restorePath), values, path] {
                const Wording undo(said::kCannotUndoDeletingKey, {Quoted(path)});
                HKEY key = nullptr;
                Check(RegCreateKeyExW(HKEY_CURRENT_USER, restorePath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                      KEY_ALL_ACCESS, nullptr, &key, nullptr),
                      undo);
                const KeyHandle restored = KeyHandle::Owned(key);
                for (const auto& [name, raw] : values)
                    Check(SetRaw(restored.get(), name.c_str(), raw.type, raw.data.data(), raw.data.size()), undo);
            });
    }

    static std::vector<std::wstring> SubkeyNames(HKEY key, const Wording& action) {
        return SteadyNames(key, action, true, [key](DWORD index, wchar_t* name, DWORD* length) {
            return RegEnumKeyExW(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
        });
    }

    static std::vector<std::wstring> ValueNames(HKEY key, const Wording& action) {
        return SteadyNames(key, action, false, [key](DWORD index, wchar_t* name, DWORD* length) {
            return RegEnumValueW(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
        });
    }

private:
    // What the registry says of a key's subkeys or values: how many, the longest name, and when the key last changed.
    struct Shape {
        DWORD count = 0;
        DWORD longest = 0;
        FILETIME written{};
        bool operator==(const Shape& other) const {
            return count == other.count && written.dwLowDateTime == other.written.dwLowDateTime &&
                   written.dwHighDateTime == other.written.dwHighDateTime;
        }
    };

    static Shape ShapeOf(HKEY key, bool subkeys, const Wording& action) {
        Shape shape;
        Check(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, subkeys ? &shape.count : nullptr,
                               subkeys ? &shape.longest : nullptr, nullptr, subkeys ? nullptr : &shape.count,
                               subkeys ? nullptr : &shape.longest, nullptr, nullptr, &shape.written),
              action);
        return shape;
    }

    // The registry lists names by index, and another process that adds or deletes one meanwhile moves those after it
    // (one is skipped, or listed twice): a listing stands only when the key did not change while it was made, and is
    // made again when it did. A key that never holds still is reported busy rather than listed wrongly.
    template <typename EnumerateOne>
    static std::vector<std::wstring> SteadyNames(HKEY key, const Wording& action, bool subkeys,
                                                 EnumerateOne enumerate) {
        constexpr int kAttempts = 100;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const Shape before = ShapeOf(key, subkeys, action);
            std::vector<std::wstring> names = EnumerateNames(before.longest, action, enumerate);
            if (names.size() == before.count && ShapeOf(key, subkeys, action) == before)
                return names;
        }
        Fail(ERROR_BUSY, action);
    }

    // Lists names by index until the registry has no more, growing the buffer when a name arrived since the query.
    template <typename EnumerateOne>
    static std::vector<std::wstring> EnumerateNames(DWORD longest, const Wording& action, EnumerateOne enumerate) {
        std::vector<std::wstring> names;
        std::vector<wchar_t> buffer(std::size_t(longest) + 1);
        for (DWORD index = 0;;) {
            auto length = static_cast<DWORD>(buffer.size());
            const LONG status = enumerate(index, buffer.data(), &length);
            if (status == ERROR_NO_MORE_ITEMS)
                return names;
            if (status == ERROR_MORE_DATA) {
                buffer.resize(buffer.size() * 2);
                continue;
            }
            Check(status, action);
            names.emplace_back(buffer.data(), length);
            ++index;
        }
    }

    void Record(std::function<void()> undo) { journal_->undo.push_back(std::move(undo)); }

    // The path below HKEY_CURRENT_USER of the key at path below this one. An undo step reaches its key by this path,
    // never through a handle: a key deleted later in the same unit and put back by an earlier step is a new key,
    // and a handle on the old one only answers "key deleted".
    std::wstring Below(const std::wstring& path) const {
        const std::wstring relative = Join(Components(path), Components(path).size());
        if (relative.empty())
            return where_;
        return where_.empty() ? relative : where_ + L"\\" + relative;
    }

    void RecordValue(const std::wstring& name, std::optional<RawValue> before, const Wording& action) {
        Record([where = where_, name, before = std::move(before), action] {
            HKEY key = nullptr;
            Check(RegOpenKeyExW(HKEY_CURRENT_USER, where.c_str(), 0, KEY_SET_VALUE, &key), action);
            const KeyHandle target = KeyHandle::Owned(key);
            if (before)
                Check(SetRaw(target.get(), name.c_str(), before->type, before->data.data(), before->data.size()),
                      action);
            else
                Check(RegDeleteValueW(target.get(), name.c_str()), action);
        });
    }

    // What deleting the key at path takes away: the path to make it again, with its name in its stored case, and
    // its values. A key with subkeys is refused by the registry itself, so values are all there is.
    void Snapshot(const std::wstring& path, const Wording& action, std::wstring& restorePath,
                  std::vector<std::pair<std::wstring, RawValue>>& values) {
        const auto parts = Components(path);
        HKEY key = nullptr;
        Check(RegOpenKeyExW(handle_->get(), path.c_str(), 0, KEY_READ, &key), action);
        const KeyHandle target = KeyHandle::Owned(key);
        for (const std::wstring& name : ValueNames(target.get(), action)) {
            std::optional<RawValue> raw;
            Check(QueryRaw(target.get(), name.c_str(), raw), action);
            if (raw)
                values.emplace_back(name, std::move(*raw));
        }
        restorePath = path;
        if (parts.empty())
            return;
        HKEY parentKey = nullptr;
        Check(RegOpenKeyExW(handle_->get(), Join(parts, parts.size() - 1).c_str(), 0, KEY_READ, &parentKey), action);
        const KeyHandle parent = KeyHandle::Owned(parentKey);
        for (const std::wstring& stored : SubkeyNames(parent.get(), action))
            if (SameName(stored, parts.back()))
                restorePath = Join(parts, parts.size() - 1) + (parts.size() > 1 ? L"\\" : L"") + stored;
    }

    SharedHandle handle_;
    std::shared_ptr<Journal> journal_;
    std::wstring where_;
};

} // namespace

std::unique_ptr<Key> OpenKey(KeyHandle handle, std::shared_ptr<Journal> journal, std::wstring where) {
    return std::make_unique<WinRegistryKey>(std::move(handle), std::move(journal), std::move(where));
}

} // namespace runbolt::winreg
