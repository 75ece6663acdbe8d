// Placeholder until the group store lands.
#include "GroupStore.h"

namespace runbolt {
GroupStore::GroupStore(KeyStore& hive, const std::string& rootPath) : root_(hive.createKey(rootPath)) {}
GroupStore::~GroupStore() = default;
void GroupStore::ListGroups(std::vector<std::string>& list) { list.clear(); }
bool GroupStore::GroupExists(const std::string&) { return false; }
void GroupStore::WriteEntry(const std::string&, const std::string&, const std::string&) {}
std::string GroupStore::ReadEntry(const std::string&, const std::string&, const std::string& fallback) { return fallback; }
bool GroupStore::EraseGroup(const std::string&) { return false; }
void GroupStore::MoveGroup(const std::string&, const std::string&) {}
void GroupStore::Close() { root_.reset(); }
} // namespace runbolt
