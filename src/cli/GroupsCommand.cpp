// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of runbolt-groups over the same store and the same rules as Runbolt's windows.
#include "cli/GroupsCommand.h"

#include "cli/ExportFile.h"
#include "cli/ImportFile.h"
#include "cli/TerminalText.h"
#include "cli/UsageText.h"
#include "regfile/RegImport.h"
#include "store/DefaultKeyStore.h"
#include "store/GroupStore.h"
#include "store/StoreLocation.h"
#include "store/StoreTexts.h"
#include "text/GroupOrder.h"
#include "text/NumberText.h"

#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>

#ifndef RUNBOLT_VERSION
#define RUNBOLT_VERSION "unknown"
#endif

namespace runbolt {

namespace {

constexpr const char* kProgram = "runbolt-groups";

// The help, around what each platform says of itself (UsageText_*.cpp): the usage line first, then this, then
// where the groups are and the options, then kUsageEnd.
constexpr const char* kUsage =
    R"(Lists, shows, creates, changes, renames, deletes, exports and imports the
groups of programs that Runbolt keeps.

Commands:
  list                       the names of the groups, one a line, in the order
                             of Runbolt's Groups window
  show NAME                  the program paths of the group NAME, one a line,
                             in order ("Error" for an entry that is missing;
                             at most the first 100,000)
  create NAME PATH...        a new group NAME of the programs PATH, in order:
                             two or more, as the Create Group window saves it
  add NAME PATH...           appends the programs PATH to the group NAME
  remove NAME POSITION...    removes the entries at each POSITION (1 for the
                             first, as show lists them) from the group NAME
  set NAME PATH...           replaces the programs of the group NAME with
                             PATH, in order
  rename OLD NEW             renames the group OLD to NEW; a change of case
                             alone is a rename too
  delete NAME...             deletes each group NAME with all of its entries
  export [--regedit4] FILE   every group to FILE, a .reg file that Registry
                             Editor imports: "Windows Registry Editor Version
                             5.00" (UTF-16LE); with --regedit4 the older
                             "REGEDIT4" form in Windows-1252
  import [--replace] FILE    the groups of the .reg file FILE, all of them or
                             none; groups that exist already stop the import
                             unless --replace is given, which replaces them.
                             FILE must be a regular file, of any size: it is
                             read a line at a time. A line may hold at most
                             10,000,000 characters, a value 4 MiB, a key 512
                             levels

Group names compare as Runbolt's windows compare them: "games" and "GAMES" are
one group. A new name cannot be empty, hold "\", a line break or bytes that
are not UTF-8, be "." or "..", or be longer than 255 characters: no .reg file
could carry it. A group stored under such a name before can still be shown,
changed, renamed and deleted. Put -- before a name that begins with "-".

add, remove and set change a group as Runbolt's Edit Group saves it: in one
step, leaving two programs or more, keeping every other value and subkey of
the group. Refused, they change nothing.

list, show and every message print a control character in a name or path as
an escape, so that none reaches the console: \x1b for ESC, \x0a for a line
break, \u009b for a C1 control, \u202e for a direction control (U+061C,
U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), which would reorder the
rest of the line, and \xHH for a byte that is not UTF-8.

)";
constexpr const char* kUsageEnd =
    R"(Exit status: 0 when the command succeeded; 1 when it failed or was refused (a
name the group rules refuse, a group that is not there, a file that cannot be
read); 2 when the command line is not one of the forms above. Messages go to
standard error.
)";

// A command line that cannot be run as written.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command that ran and could not finish; the message is what the user reads.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    std::optional<std::string> store;
    bool regedit4 = false;
    bool replace = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> words; // the command and its arguments
    OwnStoreOpener openOwn;         // the user's own store, where no --store names one
};

CommandLine Parse(const std::vector<std::string>& args) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && AsksForHelp(arg)) {
            line.help = true;
        } else if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            line.words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--regedit4") {
            line.regedit4 = true;
        } else if (arg == "--replace") {
            line.replace = true;
        } else if (arg == "--store" || arg.rfind("--store=", 0) == 0) {
            if (arg == "--store" && i + 1 == args.size())
                throw UsageError("--store needs the name of a store file");
            line.store = arg == "--store" ? args[++i] : arg.substr(8);
            if (line.store->empty())
                throw UsageError("--store needs the name of a store file");
        } else {
            throw UsageError("unknown option '" + arg + "'");
        }
    }
    return line;
}

void ExpectArguments(const CommandLine& line, std::size_t count, const char* form) {
    if (line.words.size() != count + 1)
        throw UsageError(std::string("usage: ") + kProgram + " " + form);
}

// The store's file: the one --store names, else the user's own (none on Windows, where it is the registry).
std::optional<std::string> StoreFile(const CommandLine& line) {
    return line.store ? line.store : OwnStoreFile();
}

// The user's store, or the one --store names. Commands that only read do not make a store where none is.
std::unique_ptr<KeyStore> OpenStore(const CommandLine& line, bool readOnly) {
    const auto file = StoreFile(line);
    if (file && file->empty())
        throw CommandError("cannot find your configuration folder (HOME is not set); name a store with --store FILE");
    // Where --store is not available it is refused in one way, whether its file is there or not.
    if (line.store && !OpensStoreFiles())
        return OpenStoreFile(*file);
    std::error_code ignored;
    if (line.store && readOnly && !std::filesystem::exists(std::filesystem::u8path(*file), ignored))
        throw CommandError("there is no group store at " + *file);
    // Without --store this is the program's own store, which on Windows is the registry.
    return line.store ? OpenStoreFile(*file) : line.openOwn();
}

// The store a command writes to. One that this command's open made is removed again, with SQLite's files beside it,
// unless the command keeps what it wrote: a command that fails leaves no empty store behind.
class StoreToWrite {
public:
    explicit StoreToWrite(const CommandLine& line) : hive_(OpenStore(line, false)) {
        if (line.store && hive_->MadeAtOpen())
            made_ = hive_->File();
    }
    StoreToWrite(const StoreToWrite&) = delete;
    StoreToWrite& operator=(const StoreToWrite&) = delete;
    ~StoreToWrite() {
        if (made_.empty())
            return;
        hive_.reset(); // closed before its files go
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code ignored;
            std::filesystem::remove(std::filesystem::u8path(made_ + suffix), ignored);
        }
    }
    KeyStore& operator*() const { return *hive_; }
    // What the command wrote is done: the store stays, made or not.
    void Keep() { made_.clear(); }

private:
    std::unique_ptr<KeyStore> hive_;
    std::string made_; // the file made for the command, until it is kept
};

// Whether file is the store's own file or one SQLite keeps beside it, reached by any path: renaming an export into
// place over one would lose every group, or the saves of a copy of Runbolt that has the store open.
bool IsFileOfStore(const std::string& file, const KeyStore& hive) {
    const std::string store = hive.File();
    if (store.empty())
        return false;
    std::error_code error;
    const auto target = std::filesystem::weakly_canonical(std::filesystem::u8path(file), error);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const auto own = std::filesystem::u8path(store + suffix);
        std::error_code ignored;
        if (std::filesystem::equivalent(file, own, ignored))
            return true;
        if (!error && target == std::filesystem::weakly_canonical(own, ignored) && !ignored)
            return true;
    }
    return false;
}

std::string Plural(std::size_t count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

int List(const CommandLine& line, std::ostream& out) {
    ExpectArguments(line, 0, "list");
    const auto hive = OpenStore(line, true);
    GroupStore groups(*hive);
    std::vector<std::string> names;
    groups.ListGroups(names);
    SortGroupNames(names);
    for (const auto& name : names)
        out << TerminalText(name) << '\n';
    return kCommandDone;
}

// A name quoted in a message.
std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Why GroupStore refuses a name, in this command's words (the windows say the same in theirs).
std::string NameRefusal(NameCheck check) {
    switch (check) {
    case NameCheck::Empty:
        return "a group name cannot be empty";
    case NameCheck::HoldsBackslash:
        return "a group name cannot contain \"\\\"";
    case NameCheck::HoldsNul:
        return "a group name cannot contain a NUL character";
    case NameCheck::TooLong:
        return "a group name cannot be longer than " + std::to_string(kMaxKeyNameLength) + " characters";
    case NameCheck::HoldsLineBreak:
        return "a group name cannot contain a line break";
    case NameCheck::Dots:
        return "a group name cannot be \".\" or \"..\"";
    case NameCheck::NotUtf8:
        return "a group name must be UTF-8 text";
    case NameCheck::Fine:
        break;
    }
    return std::string();
}

// The store's account of a failure, put after the command's own words as the rest of its one sentence: the store's
// messages begin as sentences do ("Cannot write to the group store ...", "Failed to create key ...").
std::string InSentence(std::string text) {
    if (text.rfind("Cannot ", 0) == 0 || text.rfind("Failed to ", 0) == 0)
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

std::string NoSuchGroup(const std::string& name) {
    return "there is no group named " + Quoted(name);
}

// As the Groups window shows a group: every line up to kMaxGroupLines, "Error" for an entry that is missing.
int Show(const CommandLine& line, std::ostream& out, std::ostream& err) {
    ExpectArguments(line, 1, "show NAME");
    const std::string& name = line.words[1];
    const auto hive = OpenStore(line, true);
    GroupStore groups(*hive);
    GroupContents contents;
    groups.ReadGroup(name, contents);
    switch (contents.state) {
    case GroupContents::State::Gone:
        throw CommandError(NoSuchGroup(name));
    case GroupContents::State::BadName:
        throw CommandError("cannot read the group " + Quoted(name) + ": " + NameRefusal(contents.name));
    case GroupContents::State::Read:
        break;
    }
    for (const GroupEntry& entry : contents.entries)
        out << (entry.found ? TerminalText(entry.path) : std::string("Error")) << '\n';
    if (contents.cut) {
        const auto listed = static_cast<std::int32_t>(contents.entries.size());
        err << kProgram << ": the group " << Quoted(TerminalText(name)) << " says it holds " << contents.count
            << " entries; the list stops after the first " << listed;
        if (contents.found < listed)
            err << ", and only " << contents.found
                << (contents.found == 1 ? " of them was found" : " of them were found");
        err << '\n';
        return kCommandFailed;
    }
    return kCommandDone;
}

// As the Create Group window saves a group: two programs or more, a name the store takes and no group has.
int Create(const CommandLine& line, std::ostream& out) {
    if (line.words.size() < 2)
        throw UsageError(std::string("usage: ") + kProgram + " create NAME PATH...");
    const std::string& name = line.words[1];
    const std::vector<std::string> paths(line.words.begin() + 2, line.words.end());
    const std::string cannot = "cannot create the group " + Quoted(name) + ": ";
    if (const NameCheck check = GroupStore::CheckName(name); check != NameCheck::Fine)
        throw CommandError(cannot + NameRefusal(check));
    switch (GroupStore::CheckEntries(paths)) {
    case EntriesCheck::Empty:
    case EntriesCheck::OnlyOne:
        throw CommandError(cannot + "a group holds two programs or more");
    case EntriesCheck::Fine:
        break;
    }
    StoreToWrite hive(line);
    GroupStore groups(*hive);
    try {
        // CreateGroup checks the name again as it writes, all of the group or none of it.
        if (groups.GroupExists(name) || !groups.CreateGroup(name, paths))
            throw CommandError(cannot + "a group with this name already exists");
    } catch (const StoreError& failure) {
        // The store's account, which names the file, says what the window's "Failed to create key" heads.
        throw CommandError(cannot + InSentence(failure.cause().empty() ? failure.what() : failure.cause()));
    }
    hive.Keep();
    out << "Created the group " << Quoted(TerminalText(name)) << " with " << Plural(paths.size(), "program") << '\n';
    return kCommandDone;
}

// The group name, read to be changed as Edit Group reads it.
GroupToEdit ReadToChange(GroupStore& groups, const std::string& name, const std::string& cannot) {
    GroupToEdit group;
    groups.ReadGroupToEdit(name, group);
    switch (group.contents.state) {
    case GroupContents::State::Gone:
        throw CommandError(NoSuchGroup(name));
    case GroupContents::State::BadName:
        throw CommandError(cannot + NameRefusal(group.contents.name));
    case GroupContents::State::Read:
        break;
    }
    return group;
}

// Replaces group's programs with entries, keeping its name, as Edit Group saves it; a refusal in this command's words.
void Replace(GroupStore& groups, const GroupToEdit& group, const std::vector<std::string>& entries,
             const std::string& name, const std::string& cannot) {
    const ReplaceOutcome outcome = groups.ReplaceGroup(group, group.stored, entries);
    switch (outcome.result) {
    case ReplaceOutcome::Result::Replaced:
        return;
    case ReplaceOutcome::Result::BadEntries:
        throw CommandError(cannot + "a group holds two programs or more");
    case ReplaceOutcome::Result::BadName:
        throw CommandError(cannot + NameRefusal(outcome.name));
    case ReplaceOutcome::Result::NameTaken: // not for its own name; said all the same should the rules change
        throw CommandError(cannot + "a group with this name already exists");
    case ReplaceOutcome::Result::GroupGone:
        throw CommandError(NoSuchGroup(name));
    case ReplaceOutcome::Result::Changed:
        throw CommandError(cannot + "another program changed it while this command ran; nothing was changed");
    case ReplaceOutcome::Result::Refused:
        break;
    }
    throw CommandError(cannot + InSentence(outcome.cause.English()));
}

// add NAME PATH...: the programs appended, in order.
int Add(const CommandLine& line, std::ostream& out) {
    if (line.words.size() < 3)
        throw UsageError(std::string("usage: ") + kProgram + " add NAME PATH...");
    const std::string& name = line.words[1];
    const std::vector<std::string> paths(line.words.begin() + 2, line.words.end());
    const std::string cannot = "cannot add to the group " + Quoted(name) + ": ";
    const auto hive = OpenStore(line, true);
    GroupStore groups(*hive);
    const GroupToEdit group = ReadToChange(groups, name, cannot);
    std::vector<std::string> entries = group.lines;
    entries.insert(entries.end(), paths.begin(), paths.end());
    Replace(groups, group, entries, name, cannot);
    out << "Added " << Plural(paths.size(), "program") << " to the group " << Quoted(TerminalText(group.stored))
        << "; it holds " << entries.size() << '\n';
    return kCommandDone;
}

// A position as remove takes it: a whole number from 1, in decimal digits alone.
std::size_t Position(const std::string& word) {
    const bool digits = !word.empty() && word.size() <= 9 && word.find_first_not_of("0123456789") == std::string::npos;
    const std::size_t position = digits ? std::stoul(word) : 0;
    if (position == 0)
        throw UsageError("a position is a whole number from 1, as show lists the entries: '" + word + "'");
    return position;
}

// remove NAME POSITION...: the entries at those positions go, each once, the others keep their order.
int Remove(const CommandLine& line, std::ostream& out) {
    if (line.words.size() < 3)
        throw UsageError(std::string("usage: ") + kProgram + " remove NAME POSITION...");
    const std::string& name = line.words[1];
    std::vector<std::size_t> positions;
    for (std::size_t i = 2; i < line.words.size(); ++i)
        positions.push_back(Position(line.words[i]));
    const std::string cannot = "cannot remove from the group " + Quoted(name) + ": ";
    const auto hive = OpenStore(line, true);
    GroupStore groups(*hive);
    const GroupToEdit group = ReadToChange(groups, name, cannot);
    std::vector<bool> removed(group.lines.size(), false);
    for (const std::size_t position : positions) {
        if (position > group.lines.size())
            throw CommandError(cannot + "it has no entry " + std::to_string(position) + "; it holds " +
                               std::to_string(group.lines.size()));
        removed[position - 1] = true;
    }
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < group.lines.size(); ++i)
        if (!removed[i])
            entries.push_back(group.lines[i]);
    Replace(groups, group, entries, name, cannot);
    out << "Removed " << Plural(group.lines.size() - entries.size(), "program") << " from the group "
        << Quoted(TerminalText(group.stored)) << "; it holds " << entries.size() << '\n';
    return kCommandDone;
}

// set NAME PATH...: the group's programs are PATH, in order.
int Set(const CommandLine& line, std::ostream& out) {
    if (line.words.size() < 2)
        throw UsageError(std::string("usage: ") + kProgram + " set NAME PATH...");
    const std::string& name = line.words[1];
    const std::vector<std::string> paths(line.words.begin() + 2, line.words.end());
    const std::string cannot = "cannot set the group " + Quoted(name) + ": ";
    const auto hive = OpenStore(line, true);
    GroupStore groups(*hive);
    const GroupToEdit group = ReadToChange(groups, name, cannot);
    Replace(groups, group, paths, name, cannot);
    out << "Set the group " << Quoted(TerminalText(group.stored)) << " to " << Plural(paths.size(), "program") << '\n';
    return kCommandDone;
}

int Rename(const CommandLine& line, std::ostream& out) {
    ExpectArguments(line, 2, "rename OLD NEW");
    const std::string& old = line.words[1];
    const std::string& name = line.words[2];
    const auto hive = OpenStore(line, true);
    GroupStore groups(*hive);
    const RenameOutcome outcome = groups.RenameGroup(old, name);
    const std::string cannot = "cannot rename the group " + Quoted(old) + " to " + Quoted(name) + ": ";
    switch (outcome.result) {
    case RenameOutcome::Result::Renamed:
        out << "Renamed the group " << Quoted(TerminalText(old)) << " to " << Quoted(TerminalText(name)) << '\n';
        return kCommandDone;
    case RenameOutcome::Result::BadName:
        throw CommandError(cannot + NameRefusal(outcome.name));
    case RenameOutcome::Result::SameName:
        throw CommandError(cannot + "that is its name already");
    case RenameOutcome::Result::NameTaken:
        throw CommandError(cannot + "a group with this name already exists");
    case RenameOutcome::Result::GroupGone:
        throw CommandError(NoSuchGroup(old));
    case RenameOutcome::Result::Refused:
        break;
    }
    // The store's account of a refused move may be headed by its words for the key it could not make (the new name,
    // or the free name a change of case moves through), which the command's own words say already.
    std::string cause = outcome.cause.English();
    if (const Wording& account = outcome.cause;
        account.form() == &said::kBecause && account.parts()[0].form() == &said::kFailedToCreateKey) {
        const std::string key = account.parts()[0].parts()[0].English();
        if (key == name ||
            (key.rfind("~rename", 0) == 0 && key.find_first_not_of("0123456789", 7) == std::string::npos))
            cause = account.parts()[1].English();
    }
    throw CommandError(cannot + InSentence(cause));
}

// Deletes each group named, each whole or not at all; one that cannot be deleted does not stop the others.
int Delete(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.words.size() < 2)
        throw UsageError(std::string("usage: ") + kProgram + " delete NAME...");
    const auto hive = OpenStore(line, true);
    GroupStore groups(*hive);
    int status = kCommandDone;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const std::string& name = line.words[i];
        DeleteOutcome outcome;
        try {
            outcome = groups.DeleteGroup(name);
        } catch (const std::bad_alloc&) {
            // The groups said to be deleted are; this one and those after it are as they were.
            throw CommandError("there was not enough memory to delete the group " + Quoted(name) +
                               (i + 1 < line.words.size() ? "; it and the groups after it were left as they were"
                                                          : "; it was left as it was"));
        }
        switch (outcome.result) {
        case DeleteOutcome::Result::Deleted:
            out << "Deleted the group " << Quoted(TerminalText(name)) << '\n';
            continue;
        case DeleteOutcome::Result::NotThere:
            err << kProgram << ": " << TerminalText(NoSuchGroup(name)) << '\n';
            break;
        case DeleteOutcome::Result::Refused:
            err << kProgram << ": cannot delete the group " << TerminalText(Quoted(name)) << ": "
                << TerminalText(InSentence(outcome.cause.English())) << '\n';
            break;
        }
        status = kCommandFailed;
    }
    return status;
}

int Export(const CommandLine& line, std::ostream& out) {
    ExpectArguments(line, 1, "export [--regedit4] FILE");
    const std::string& file = line.words[1];
    const auto hive = OpenStore(line, true);
    if (IsFileOfStore(file, *hive))
        throw CommandError("cannot export to " + file + ": it is a file of the group store itself");
    std::size_t groups = 0;
    // Each group goes into the file as it is read: the export never holds the store, or the file, in memory.
    WriteExportFile(file, [&](const ExportWrite& write) {
        groups = ExportGroups(*hive, line.regedit4 ? RegFormat::Ansi : RegFormat::Unicode, write);
    });
    out << "Exported " << Plural(groups, "group") << " to " << TerminalText(file) << '\n';
    return kCommandDone;
}

int Import(const CommandLine& line, std::ostream& out, std::ostream& err) {
    ExpectArguments(line, 1, "import [--replace] FILE");
    const std::string& file = line.words[1];
    // The file is opened and checked before any store is opened, so a file that is none makes no store.
    ImportFile input(file);
    StoreToWrite hive(line);
    try {
        // Read, checked and written as it comes, twice over (GroupStore::Import), in one transaction.
        const auto outcome = ImportRegFile(
            *hive, [&input] { return input.FromStart(); }, line.replace);
        out << "Imported " << Plural(outcome.groups, "group") << " from " << TerminalText(file);
        if (outcome.replaced > 0)
            out << ", replacing " << outcome.replaced << " that " << (outcome.replaced == 1 ? "was" : "were")
                << " there";
        if (outcome.deletesGroups)
            out << "; deleted " << Plural(outcome.deleted, "group") << " as it asks";
        out << '\n';
        hive.Keep();
        return kCommandDone;
    } catch (const GroupsExistError& error) {
        err << kProgram << ": " << TerminalText(file) << ": " << TerminalText(error.what()) << "\n"
            << "Give --replace to replace " << (error.count() == 1 ? "it" : "them") << " with the file's groups.\n";
    } catch (const RegFileError& error) {
        err << kProgram << ": " << TerminalText(file) << ": " << TerminalText(error.what())
            << "; nothing was imported\n";
    }
    return kCommandFailed;
}

int Run(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.help) {
        out << UsageLine() << kUsage << UsagePlatformPart() << kUsageEnd;
        return kCommandDone;
    }
    if (line.version) {
        out << kProgram << " " << RUNBOLT_VERSION << '\n';
        return kCommandDone;
    }
    if (line.words.empty())
        throw UsageError("no command given");
    const std::string& command = line.words[0];
    if (line.regedit4 && command != "export")
        throw UsageError("--regedit4 goes with export only");
    if (line.replace && command != "import")
        throw UsageError("--replace goes with import only");
    if (command == "list")
        return List(line, out);
    if (command == "show")
        return Show(line, out, err);
    if (command == "create")
        return Create(line, out);
    if (command == "add")
        return Add(line, out);
    if (command == "remove")
        return Remove(line, out);
    if (command == "set")
        return Set(line, out);
    if (command == "rename")
        return Rename(line, out);
    if (command == "delete")
        return Delete(line, out, err);
    if (command == "export")
        return Export(line, out);
    if (command == "import")
        return Import(line, out, err);
    throw UsageError("unknown command '" + command + "'");
}

} // namespace

std::string FailureText(const std::exception& failure) {
    std::string text = failure.what();
    if (const auto* store = dynamic_cast<const StoreError*>(&failure); store && !store->cause().empty())
        text += ": " + InSentence(store->cause());
    return TerminalText(text);
}

int RunGroupsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunGroupsCommand(args, out, err, OpenDefaultKeyStore);
}

int RunGroupsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const OwnStoreOpener& openOwn) {
    int status = kCommandFailed;
    try {
        CommandLine line = Parse(args);
        line.openOwn = openOwn;
        status = Run(line, out, err);
    } catch (const UsageError& error) {
        err << kProgram << ": " << TerminalText(error.what()) << "\nTry '" << kProgram << " --help' for more.\n";
        return kCommandMisused;
    } catch (const std::bad_alloc&) {
        // Every command changes the store in one step undone whole when it fails, and an export's file is put in
        // place only once written whole.
        err << kProgram << ": there was not enough memory to finish; nothing was changed\n";
        return kCommandFailed;
    } catch (const std::exception& error) {
        err << kProgram << ": " << FailureText(error) << '\n';
        return kCommandFailed;
    }
    out.flush();
    if (!out) {
        err << kProgram << ": cannot write to standard output\n";
        return kCommandFailed;
    }
    return status;
}

} // namespace runbolt
