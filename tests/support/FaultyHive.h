// SPDX-License-Identifier: GPL-3.0-or-later
// A hive over a real one that fails chosen calls as a backend in trouble would (disk full, file locked, a key held
// by another program), so that what the program does then can be seen. Every call is passed on as made, the fast
// paths too (readValues, readSubkeyValues, readValueAt, readValuesAt, writeValueAt, writeValues), so a test takes the
// path the program takes.
#pragma once

#include "store/KeyStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace runbolt::test {

// The kinds of call a fault can hit. A fast path counts as the plain calls it stands for: readValues as ValueNames and
// one ReadValue a value; readSubkeyValues as SubkeyNames, then for each subkey OpenKey of its name, SubkeyNames and
// readValues of it; readValueAt as OpenKey of its path and ReadValue of its name, writeValueAt as CreateKey of its
// path and WriteValue of its name, writeValues as one WriteValue a value.
enum class Call {
    CreateKey,
    OpenKey,
    SubkeyNames,
    ValueNames,
    ReadValue,
    WriteValue,
    DeleteValue,
    DeleteKey,
    RunAtomically,
    ReadAtomically,
};

// One failure to inject: every call of its kind on name (a key path as passed, or a value name; any when empty),
// after the first skip of them have gone through.
struct Fault {
    Call call;
    std::optional<std::string> name;
    int skip = 0;
    KeyStatus status = KeyStatus::IoError;
    std::string what = "injected failure";
};

class FaultyHive : public KeyStore {
public:
    explicit FaultyHive(KeyStore& inner) : inner_(inner) {}

    std::vector<Fault> faults;
    std::vector<std::string> writes; // "name=text" of every value written through this hive, in order

    std::unique_ptr<Key> createKey(const std::string& path) override {
        Check(Call::CreateKey, path);
        return Wrap(inner_.createKey(path));
    }
    void RunAtomically(const std::function<void()>& work) override {
        Check(Call::RunAtomically, "");
        inner_.RunAtomically(work);
    }
    void ReadAtomically(const std::function<void()>& work) override {
        Check(Call::ReadAtomically, "");
        inner_.ReadAtomically(work);
    }
    std::string File() const override { return inner_.File(); }
    bool MadeAtOpen() const override { return inner_.MadeAtOpen(); }

    // Throws the first fault that hits a call of kind on name, counting it against each fault that matches.
    void Check(Call kind, const std::string& name, bool keyCreate = false) {
        for (Fault& fault : faults) {
            if (fault.call != kind || (fault.name && *fault.name != name))
                continue;
            if (fault.skip > 0) {
                --fault.skip;
                continue;
            }
            if (keyCreate)
                throw KeyCreateError(fault.status, fault.what);
            throw KeyStoreError(fault.status, fault.what);
        }
    }

private:
    class FaultyKey : public Key {
    public:
        FaultyKey(std::unique_ptr<Key> inner, FaultyHive& hive) : inner_(std::move(inner)), hive_(hive) {}

        std::unique_ptr<Key> createKey(const std::string& path) override {
            hive_.Check(Call::CreateKey, path);
            return hive_.Wrap(inner_->createKey(path));
        }
        std::unique_ptr<Key> openKey(const std::string& path) override {
            hive_.Check(Call::OpenKey, path);
            return hive_.Wrap(inner_->openKey(path));
        }
        std::vector<std::string> subkeyNames() override {
            hive_.Check(Call::SubkeyNames, "");
            return inner_->subkeyNames();
        }
        std::vector<std::string> valueNames() override {
            hive_.Check(Call::ValueNames, "");
            return inner_->valueNames();
        }
        std::optional<Value> readValue(const std::string& name) override {
            hive_.Check(Call::ReadValue, name);
            return inner_->readValue(name);
        }
        std::vector<std::pair<std::string, Value>> readValues() override {
            hive_.Check(Call::ValueNames, "");
            auto values = inner_->readValues();
            for (const auto& value : values)
                hive_.Check(Call::ReadValue, value.first);
            return values;
        }
        void readSubkeyValues(const std::function<void(SubkeyValues& subkey)>& visit) override {
            hive_.Check(Call::SubkeyNames, "");
            inner_->readSubkeyValues([&](SubkeyValues& subkey) {
                hive_.Check(Call::OpenKey, subkey.name);
                hive_.Check(Call::SubkeyNames, "");
                hive_.Check(Call::ValueNames, "");
                for (const auto& value : subkey.values)
                    hive_.Check(Call::ReadValue, value.first);
                visit(subkey);
            });
        }
        std::optional<Value> readValueAt(const std::string& path, const std::string& name) override {
            hive_.Check(Call::OpenKey, path);
            hive_.Check(Call::ReadValue, name);
            return inner_->readValueAt(path, name);
        }
        std::vector<std::optional<Value>> readValuesAt(const std::string& path,
                                                       const std::vector<std::string>& names) override {
            hive_.Check(Call::OpenKey, path);
            for (const auto& name : names)
                hive_.Check(Call::ReadValue, name);
            return inner_->readValuesAt(path, names);
        }
        void writeValue(const std::string& name, const Value& value) override {
            hive_.Check(Call::WriteValue, name);
            inner_->writeValue(name, value);
            hive_.Wrote(name, value);
        }
        void writeValues(const std::vector<ValueToWrite>& values) override {
            // The values before the one that fails are written, as a backend writing them in turn would.
            std::vector<ValueToWrite> passed;
            for (const auto& value : values) {
                try {
                    hive_.Check(Call::WriteValue, value.name);
                } catch (const KeyStoreError&) {
                    if (!passed.empty())
                        WriteAll(passed);
                    throw;
                }
                passed.push_back(value);
            }
            WriteAll(passed);
        }
        void writeValueAt(const std::string& path, const std::string& name, const Value& value) override {
            hive_.Check(Call::CreateKey, path, true);
            hive_.Check(Call::WriteValue, name);
            inner_->writeValueAt(path, name, value);
            hive_.Wrote(name, value);
        }
        void deleteValue(const std::string& name) override {
            hive_.Check(Call::DeleteValue, name);
            inner_->deleteValue(name);
        }
        void deleteKey(const std::string& path) override {
            hive_.Check(Call::DeleteKey, path);
            inner_->deleteKey(path);
        }

    private:
        void WriteAll(const std::vector<ValueToWrite>& values) {
            inner_->writeValues(values);
            for (const auto& value : values)
                hive_.Wrote(value.name, value.value);
        }

        std::unique_ptr<Key> inner_;
        FaultyHive& hive_;
    };

    std::unique_ptr<Key> Wrap(std::unique_ptr<Key> key) { return std::make_unique<FaultyKey>(std::move(key), *this); }
    void Wrote(const std::string& name, const Value& value) { writes.push_back(name + "=" + value.text()); }

    KeyStore& inner_;
};

} // namespace runbolt::test
