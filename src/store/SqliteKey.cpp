// SPDX-License-Identifier: GPL-3.0-or-later
// A key of the store: each call one statement where it can be, a transaction where it must be more.
#include "store/SqliteKey.h"
#include "store/KeyPath.h"
#include "store/RegistryFold.h"
#include "store/SqliteDatabase.h"
#include "store/StoreTexts.h"

#include <algorithm>
#include <array>

namespace runbolt::sqlite {

namespace {

// Reading this many values of a key at once inside a transaction reads all of its values once for the transaction.
constexpr std::size_t kSnapshotBatch = 256;

class SqliteKey final : public Key {
public:
    // depth: how many levels below the top of the hive the key is.
    SqliteKey(std::shared_ptr<Database> db, std::int64_t id, std::size_t depth)
        : db_(std::move(db)), id_(id), depth_(depth) {}

    std::unique_ptr<Key> createKey(const std::string& path) override {
        const auto components = SplitPath(path);
        // Most calls open a key that exists: find it without taking the write lock. A miss is looked into under
        // that lock, where this key's own existence is checked anyway.
        if (const auto found = Find(components, false))
            return std::make_unique<SqliteKey>(db_, *found, depth_ + components.size());
        // Inside a write transaction nothing else can have made the one missing key since it was looked for, and
        // making it is one statement: that needs neither a savepoint nor a second look.
        if (components.size() == 1 && sqlite3_txn_state(db_->connection.get(), "main") == SQLITE_TXN_WRITE) {
            CheckAlive();
            const auto& name = components.front();
            return std::make_unique<SqliteKey>(db_, MakeChild(id_, depth_ + 1, name, RegistryFold(name)), depth_ + 1);
        }
        Transaction transaction(*db_, Transaction::Write);
        CheckAlive();
        const auto made = Walk(components, true);
        transaction.Commit();
        return std::make_unique<SqliteKey>(db_, *made, depth_ + components.size());
    }

    std::unique_ptr<Key> openKey(const std::string& path) override {
        const auto components = SplitPath(path);
        const auto found = Find(components);
        if (!found)
            Throw(KeyStatus::NotFound, Wording(said::kNoKey, {path}));
        return std::make_unique<SqliteKey>(db_, *found, depth_ + components.size());
    }

    std::vector<std::string> subkeyNames() override { return Names(Sql::ListChildren); }
    std::vector<std::string> valueNames() override { return Names(Sql::ListValues); }

    // The calls the windows make most are one statement each, one implicit transaction. What they find proves
    // that this key still exists (a key goes together with its values, and never while it has subkeys); only
    // when they find nothing is that asked separately.
    std::optional<Value> readValue(const std::string& name) override {
        if (ValueNameFits(name)) {
            Query query(*db_, Sql::ReadValue);
            query.Bind(1, id_).Bind(2, RegistryFold(name));
            if (query.Step())
                return Value{static_cast<ValueType>(query.Number(0)), query.Bytes(1)};
        }
        CheckAlive();
        return std::nullopt;
    }

    // An export reads every value of each key: one statement, and the values it finds prove the key still exists.
    std::vector<std::pair<std::string, Value>> readValues() override {
        std::vector<std::pair<std::string, Value>> values;
        {
            Query query(*db_, Sql::ListNamedValues);
            query.Bind(1, id_);
            while (query.Step())
                values.emplace_back(query.Text(0), Value{static_cast<ValueType>(query.Number(1)), query.Bytes(2)});
        }
        if (values.empty())
            CheckAlive();
        return values;
    }

    // An export reads every group: one statement walks them in name order, each with its values, and each is
    // handed on before the next is read, so that memory holds one group however many there are.
    void readSubkeyValues(const std::function<void(SubkeyValues& subkey)>& visit) override {
        Transaction transaction(*db_, Transaction::Read);
        CheckAlive();
        Query query(*db_, Sql::ListChildrenWithValues);
        query.Bind(1, id_);
        std::size_t order = 0;
        bool more = query.Step();
        while (more) {
            const std::int64_t id = query.Number(0);
            SubkeyValues subkey{query.Text(1), order++, query.Number(2) != 0, {}};
            // A key without values comes once, with NULL for the value's columns.
            for (; more && query.Number(0) == id; more = query.Step())
                if (!query.IsNull(3))
                    subkey.values.emplace_back(query.Text(3),
                                               Value{static_cast<ValueType>(query.Number(4)), query.Bytes(5)});
            visit(subkey);
        }
        transaction.Commit();
    }

    // Showing a group reads each of its entries this way, one after another: the one key name needs no splitting.
    std::optional<Value> readValueAt(const std::string& path, const std::string& name) override {
        const bool oneName = !path.empty() && path.find('\\') == std::string::npos;
        if (oneName)
            CheckKeyName(path);
        if (!ValueNameFits(name) || (!oneName && SplitPath(path).size() != 1))
            return Key::readValueAt(path, name);
        const std::string child = RegistryFold(oneName ? path : SplitPath(path).front());
        const std::string folded = RegistryFold(name);
        {
            Query query(*db_, Sql::ReadChildValue);
            query.Bind(1, id_).BindKept(2, child).BindKept(3, folded);
            if (query.Step()) {
                if (query.Number(0) == 0)
                    return std::nullopt;
                return Value{static_cast<ValueType>(query.Number(1)), query.Bytes(2)};
            }
        }
        CheckAlive();
        Throw(KeyStatus::NotFound, Wording(said::kNoKey, {path}));
    }

    // Showing a group reads its entries a batch at a time, inside one read transaction. A small batch looks each
    // value up by name; a big one reads every value of the key once for that transaction and takes the rest of
    // the batches from there. Either way reading a whole group costs in proportion to its size.
    std::vector<std::optional<Value>> readValuesAt(const std::string& path,
                                                   const std::vector<std::string>& names) override {
        const bool oneName = !path.empty() && path.find('\\') == std::string::npos;
        if (!oneName)
            return Key::readValuesAt(path, names);
        CheckKeyName(path);
        std::vector<std::optional<Value>> values(names.size());
        const bool insideTransaction = db_->depth > 0;
        Transaction transaction(*db_, Transaction::Read);
        std::optional<std::int64_t> child;
        {
            Query find(*db_, Sql::FindChild);
            const std::string folded = RegistryFold(path);
            find.Bind(1, id_).BindKept(2, folded);
            if (find.Step())
                child = find.Number(0);
        }
        if (!child) {
            CheckAlive();
            Throw(KeyStatus::NotFound, Wording(said::kNoKey, {path}));
        }
        auto* cache = db_->Cache();
        const TransactionCache::Values* snapshot = cache ? cache->ValuesOf(*child) : nullptr;
        if (insideTransaction && cache && (snapshot || names.size() >= kSnapshotBatch)) {
            if (!snapshot) {
                TransactionCache::Values read{*child, {}};
                Query scan(*db_, Sql::ListValueData);
                scan.Bind(1, *child);
                while (scan.Step())
                    read.values.emplace_back(scan.Text(0),
                                             Value{static_cast<ValueType>(scan.Number(1)), scan.Bytes(2)});
                cache->KeepValues(std::move(read));
                snapshot = cache->ValuesOf(*child);
            }
            const auto byFold = [](const std::pair<std::string, Value>& entry, const std::string& folded) {
                return entry.first < folded;
            };
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (!ValueNameFits(names[i]))
                    continue;
                const std::string folded = RegistryFold(names[i]);
                const auto found = std::lower_bound(snapshot->values.begin(), snapshot->values.end(), folded, byFold);
                if (found != snapshot->values.end() && found->first == folded)
                    values[i] = found->second;
            }
        } else {
            Query read(*db_, Sql::ReadValue);
            read.Bind(1, *child);
            std::string folded;
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (!ValueNameFits(names[i]))
                    continue;
                folded = RegistryFold(names[i]);
                read.Rewind();
                read.BindKept(2, folded);
                if (read.Step())
                    values[i] = Value{static_cast<ValueType>(read.Number(0)), read.Bytes(1)};
            }
        }
        transaction.Commit();
        return values;
    }

    void writeValue(const std::string& name, const Value& value) override {
        if (!ValueNameFits(name))
            Throw(KeyStatus::InvalidParameter, said::kValueNameRefused);
        if (!Upsert(Sql::WriteValue, id_, name, RegistryFold(name), value))
            ThrowDeleted();
    }

    // An import writes many values into each key it makes, inside one transaction: once a first write has proved
    // the key, the rest go a batch to a statement. A batch stops before a name it cannot hold (one that does not
    // fit, or a second spelling of a name in it), which is then written on its own.
    void writeValues(const std::vector<ValueToWrite>& values) override {
        std::array<std::string, kWriteBatch> folded;
        std::size_t i = 0;
        while (i < values.size()) {
            std::size_t count = 0;
            if (const auto* cache = db_->Cache(); cache && cache->Proved(id_)) {
                for (; count < kWriteBatch && i + count < values.size(); ++count) {
                    const auto& name = values[i + count].name;
                    if (!ValueNameFits(name))
                        break;
                    folded[count] = RegistryFold(name);
                    if (std::find(folded.begin(), folded.begin() + count, folded[count]) != folded.begin() + count)
                        break;
                }
            }
            if (count < 2) {
                writeValue(values[i].name, values[i].value);
                ++i;
                continue;
            }
            db_->BeforeValueWrite();
            Query query(*db_, db_->PrepareBatchWrite(count));
            query.Bind(1, id_);
            for (std::size_t k = 0; k < count; ++k) {
                const auto& value = values[i + k];
                const int first = static_cast<int>(4 * k + 2);
                query.BindKept(first, value.name).BindKept(first + 1, folded[k]);
                query.Bind(first + 2, static_cast<std::int64_t>(value.value.type))
                    .BindBytesKept(first + 3, value.value.data);
            }
            query.Step();
            i += count;
        }
    }

    // Saving a group writes into one key directly below this one, which usually exists: that is one statement,
    // one commit. A missing key is made and written in one transaction, so a save is one commit either way.
    void writeValueAt(const std::string& path, const std::string& name, const Value& value) override {
        std::vector<std::string> components;
        AsKeyCreation([&] { components = SplitPath(path); });
        if (components.size() != 1 || !ValueNameFits(name))
            return Key::writeValueAt(path, name, value);
        const std::string foldedName = RegistryFold(name);
        const std::string foldedChild = RegistryFold(components.front());
        bool written = false;
        try {
            written = Upsert(Sql::WriteChildValue, id_, name, foldedName, value, &foldedChild);
        } catch (const KeyStoreError& failure) {
            // One statement both finds the key and sets the value, so a failure before either (the store held by
            // another program, say) is a failure to make the key when there is none: asked without the write lock.
            std::optional<std::int64_t> found;
            try {
                found = Find(components, false);
            } catch (const KeyStoreError&) {
            }
            if (!found)
                throw KeyCreateError(failure.status(), failure.wording());
            throw;
        }
        if (written)
            return;
        std::optional<Transaction> transaction;
        std::optional<std::int64_t> made;
        AsKeyCreation([&] {
            transaction.emplace(*db_, Transaction::Write);
            CheckAlive();
            made = Walk(components, true);
        });
        if (!Upsert(Sql::WriteValue, *made, name, foldedName, value))
            ThrowDeleted();
        AsKeyCreation([&] { transaction->Commit(); }); // a key not committed was not made
    }

    void deleteValue(const std::string& name) override {
        int deleted = 0;
        if (ValueNameFits(name)) {
            db_->BeforeValueWrite();
            std::optional<Transaction> newLog;
            if (db_->WriteStartsLog())
                newLog.emplace(*db_, Transaction::Write);
            {
                Query query(*db_, Sql::DeleteValue);
                query.Bind(1, id_).Bind(2, RegistryFold(name));
                query.Step();
                deleted = query.Changes();
            }
            if (newLog)
                newLog->Commit();
        }
        if (deleted == 0) {
            CheckAlive();
            Throw(KeyStatus::NotFound, Wording(said::kNoValue, {name}));
        }
    }

    void deleteKey(const std::string& path) override {
        const auto components = SplitPath(path);
        Transaction transaction(*db_, Transaction::Write);
        CheckAlive();
        const auto found = Walk(components, false);
        if (!found)
            Throw(KeyStatus::NotFound, Wording(said::kNoKey, {path}));
        if (IsTop(*found))
            Throw(KeyStatus::AccessDenied, said::kTopCannotBeDeleted);
        {
            Query children(*db_, Sql::HasChild);
            children.Bind(1, *found);
            if (children.Step())
                Throw(KeyStatus::AccessDenied, Wording(said::kStillHasSubkeys, {path}));
        }
        if (auto* cache = db_->Cache())
            cache->Undone();
        {
            Query values(*db_, Sql::DeleteKeyValues);
            values.Bind(1, *found).Step();
        }
        {
            Query key(*db_, Sql::DeleteKey);
            key.Bind(1, *found).Step();
        }
        transaction.Commit();
    }

private:
    // Whether the key id is the top of the hive; throws KeyDeleted when it no longer exists.
    bool IsTop(std::int64_t id) {
        Query query(*db_, Sql::KeyIsTop);
        query.Bind(1, id);
        if (!query.Step())
            ThrowDeleted();
        return query.Number(0) != 0;
    }
    void CheckAlive() { IsTop(id_); }
    [[noreturn]] static void ThrowDeleted() { Throw(KeyStatus::KeyDeleted, said::kKeyDeleted); }
    // Sets the value in the key id, or with a child's folded name in that child of id; false when there was no
    // such key.
    bool Upsert(Sql which, std::int64_t id, const std::string& name, const std::string& folded, const Value& value,
                const std::string* child = nullptr) {
        db_->BeforeValueWrite();
        std::optional<Transaction> newLog; // a write that may start a log marks it, in one commit with it
        if (db_->WriteStartsLog())
            newLog.emplace(*db_, Transaction::Write);
        // Inside a transaction, a key just written to is known to exist.
        auto* cache = db_->Cache();
        const bool known = !child && cache && cache->Proved(id);
        bool changed = false;
        {
            Query query(*db_, known ? Sql::WriteKnownValue : which);
            query.Bind(1, id).BindKept(2, name).BindKept(3, folded).Bind(4, static_cast<std::int64_t>(value.type));
            query.BindBytesKept(5, value.data);
            if (child)
                query.BindKept(6, *child);
            query.Step();
            changed = query.Changes() != 0;
        }
        if (changed && !child && cache && !newLog)
            cache->Prove(id);
        if (newLog)
            newLog->Commit();
        return changed;
    }
    // Runs step, whose failures mean that a key could not be had.
    template <class Step> static void AsKeyCreation(Step&& step) {
        try {
            step();
        } catch (const KeyCreateError&) {
            throw;
        } catch (const KeyStoreError& failure) {
            throw KeyCreateError(failure.status(), failure.wording());
        }
    }

    // The key at the components below this one, or nothing; one statement for the usual single component.
    // Unless told otherwise, nothing found is only an answer while this key itself still exists.
    std::optional<std::int64_t> Find(const std::vector<std::string>& components, bool checkAlive = true) {
        if (components.size() == 1) {
            {
                Query query(*db_, Sql::FindChild);
                query.Bind(1, id_).Bind(2, RegistryFold(components.front()));
                if (query.Step())
                    return query.Number(0);
            }
            if (checkAlive)
                CheckAlive();
            return std::nullopt;
        }
        Transaction transaction(*db_, Transaction::Read);
        CheckAlive();
        const auto found = Walk(components, false);
        transaction.Commit();
        return found;
    }

    // The id of the key at the components below this one; creates missing levels when asked, else nothing.
    std::optional<std::int64_t> Walk(const std::vector<std::string>& components, bool create) {
        std::int64_t current = id_;
        std::size_t level = depth_;
        for (const auto& component : components) {
            ++level;
            const std::string folded = RegistryFold(component);
            std::optional<std::int64_t> child;
            {
                Query find(*db_, Sql::FindChild);
                find.Bind(1, current).Bind(2, folded);
                if (find.Step())
                    child = find.Number(0);
            }
            if (!child) {
                if (!create)
                    return std::nullopt;
                child = MakeChild(current, level, component, folded);
            }
            current = *child;
        }
        return current;
    }

    // Makes the key name, which parent lacks, at level levels below the top of the hive; its id.
    std::int64_t MakeChild(std::int64_t parent, std::size_t level, const std::string& name, const std::string& folded) {
        if (level > kMaxKeyDepth)
            Throw(KeyStatus::InvalidParameter, Wording(said::kNestedTooDeep, {std::to_string(kMaxKeyDepth)}));
        Query insert(*db_, Sql::InsertKey);
        insert.Bind(1, parent).BindKept(2, name).BindKept(3, folded).Step();
        return sqlite3_last_insert_rowid(db_->connection.get());
    }

    std::vector<std::string> Names(Sql which) {
        Transaction transaction(*db_, Transaction::Read);
        CheckAlive();
        std::vector<std::string> names;
        {
            Query query(*db_, which);
            query.Bind(1, id_);
            while (query.Step())
                names.push_back(query.Text(0));
        }
        transaction.Commit();
        return names;
    }

    std::shared_ptr<Database> db_;
    std::int64_t id_;
    std::size_t depth_;
};

} // namespace

std::unique_ptr<Key> TopKey(std::shared_ptr<Database> db) {
    return std::make_unique<SqliteKey>(std::move(db), kTopKeyId, 0);
}

} // namespace runbolt::sqlite
