// SPDX-License-Identifier: GPL-3.0-or-later
// The help document each platform ships: it quotes every message the program can show there, and speaks of that
// platform only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Texts of the program's sources that read like a message but that the help needs not quote, each with why. A
// text is matched by its start.
const struct {
    const char* text;
    const char* why;
} kNotQuoted[] = {
    // The registry's own outcomes, as the SQLite store words them: shown only under Show Details..., beneath a
    // message the help explains ("Failed to set data for 'ENTRY'"); they tell a bug report what failed underneath.
    {"invalid parameter:", "a store's detail under Show Details..., beneath a quoted message"},
    {"levels deep", "the end of an invalid parameter detail"},
    {"file not found:", "a store's detail under Show Details..., beneath a quoted message"},
    {"access denied:", "a store's detail under Show Details..., beneath a quoted message"},
    {"\" still has subkeys", "the end of an access denied detail"},
    {"bad path name:", "a store's detail under Show Details..., beneath a quoted message"},
    {"\" starts with", "the end of a bad path name detail"},
    {"key deleted:", "a store's detail under Show Details..., beneath a quoted message"},
    {"SELECT ", "an SQL statement of the store, never shown"},
    {"unsupported file format", "SQLite's own words, compared to tell a header of an unknown format, never shown"},
    {"SQLite format 3", "the bytes that begin every SQLite database, which the store's VFS looks for, never shown"},
    // Why the group rules refused to delete or rename a stored name no key can have: the detail of "The group NAME
    // could not be deleted." and "... renamed.", which the help explains.
    {"the name is empty", "the detail of a refused delete or rename"},
    {"the name holds", "the detail of a refused delete or rename"},
    {"the name is longer than", "the detail of a refused delete or rename"},
    {"the name is \".\"", "the detail of a refused save, beneath \"Failed to create key NAME\""},
    {"characters, which no key name can be", "the end of a refused delete's or rename's detail"},
    {"the group store is closed", "the detail of a rename over a store no longer open"},
    {"byte long, too short to hold a store", "the one-byte form of \"the file is only N bytes long, ...\", quoted"},
    // The same for the Windows registry: what the store was doing when Windows refused, before Windows' own words,
    // under Show Details... only. (Creating the groups' key at start is quoted: that one is the message itself.)
    {"Cannot open key", "a Windows registry detail under Show Details..."},
    {"Cannot list the", "a Windows registry detail under Show Details..."},
    {"Cannot read value", "a Windows registry detail under Show Details..."},
    {"Cannot write value", "a Windows registry detail under Show Details..."},
    {"Cannot delete", "a Windows registry detail under Show Details..."},
    {"Cannot undo", "a Windows registry detail under Show Details..."},
    {"Not every change could be undone", "a Windows registry detail under Show Details..."},
    {"registry error", "a Windows registry detail, for a status Windows has no words for"},
    {"the text is", "a Windows registry detail under Show Details..."},
    {"the data is too large", "a Windows registry detail under Show Details..."},
    {"a name cannot hold a NUL", "a Windows registry detail: a group name never reaches it, the windows refuse it"},
    {"a key name is longer than", "a Windows registry detail: a group name never reaches it, the windows refuse it"},
    {"a value name is longer than", "a Windows registry detail: the program writes no such value"},
    // Sorting by the user's language cannot fail with an account the user could act on: a bug report's words.
    {"Cannot open a collator", "the language library's failure, for a bug report, not for the user to mend"},
    {"Cannot compare two group names", "the language library's failure, for a bug report"},
    {"Cannot read a group name for sorting", "the language library's failure, for a bug report"},
    {"Cannot make the sort key", "Windows' language functions' failure, for a bug report"},
    // The help viewer always looks beside the program: only a test leaves it no folder.
    {"(there is no folder to look in)", "never shown: the program's own folder is always looked in"},
    // Windows refuses --store in a box, but only to one who typed it: the Windows help never offers it.
    {": on Windows the groups are in the registry, and --store is not available",
     "answers only a --store the Windows help never offers"},
};

// Sources whose every text goes to a terminal: runbolt's command line, its --help and --version, which the manual
// page runbolt(1) explains.
const char* const kTerminalSources[] = {"src/app/ProgramOptions.cpp", "src/app/ProgramDescription_posix.cpp",
                                        "src/app/ProgramDescription_win.cpp", "src/app/StartMisuse_posix.cpp"};

// Sources whose texts are other programs' words: SQLite's and the C library's, which the store passes on as they say
// them and the help shows by example.
const char* const kOthersWords[] = {"src/store/SqliteSystemWords.h"};

// Which platforms build a source file, from the naming the build follows: X_win.cpp and the registry backend on
// Windows, X_posix.cpp, ICU and the SQLite backend elsewhere, everything else on both.
enum class Platform { Windows, Linux, Both };

Platform PlatformOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    if (has("_win") || has("WinRegistry"))
        return Platform::Windows;
    if (has("_posix") || has("_icu") || has("Sqlite"))
        return Platform::Linux;
    return Platform::Both;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a reader of the document sees: its text without markup, entities read, every run of white space one space.
std::string VisibleText(const std::string& html) {
    std::string text;
    for (std::size_t i = 0; i < html.size();) {
        const auto skipPast = [&](const char* end) {
            const std::size_t found = html.find(end, i);
            i = found == std::string::npos ? html.size() : found + std::string(end).size();
        };
        if (html.compare(i, 6, "<style") == 0)
            skipPast("</style>");
        else if (html.compare(i, 4, "<!--") == 0)
            skipPast("-->");
        else if (html[i] == '<')
            skipPast(">");
        else
            text += html[i++];
    }
    // The word joiner that keeps a path whole on a line is not seen.
    const std::pair<std::string, std::string> entities[] = {{"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
                                                            {"&nbsp;", " "}, {"&#39;", "'"}, {"&#8288;", ""},
                                                            {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; at += character.size())
            text.replace(at, entity.size(), character);
    std::string spaced;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            spaced += c;
        else if (!spaced.empty() && spaced.back() != ' ')
            spaced += ' ';
    return spaced;
}

// The string literals of a C++ source, adjacent ones joined as the compiler joins them, escapes read; comments,
// character literals, preprocessor lines and raw strings (no message is one) are skipped.
std::vector<std::string> Literals(const std::string& source) {
    std::vector<std::string> literals;
    bool joining = false;  // only white space or comments since the last literal ended
    bool lineStart = true; // only white space since the last line break
    const auto at = [&source](std::size_t k) { return k < source.size() ? source[k] : '\0'; };
    const auto skipTo = [&source](std::size_t from, const std::string& end) {
        const std::size_t found = source.find(end, from);
        return found == std::string::npos ? source.size() : found + end.size();
    };
    for (std::size_t i = 0; i < source.size();) {
        const char c = source[i];
        if (c == '/' && at(i + 1) == '/') {
            i = skipTo(i, "\n");
            lineStart = true;
        } else if (c == '/' && at(i + 1) == '*') {
            i = skipTo(i, "*/");
        } else if (c == '#' && lineStart) {
            i = skipTo(i, "\n");
            joining = false;
        } else if (c == 'R' && at(i + 1) == '"' && !std::isalnum(static_cast<unsigned char>(at(i - 1)))) {
            const std::size_t open = source.find('(', i);
            i = skipTo(open, ")" + source.substr(i + 2, open - i - 2) + "\"");
            joining = lineStart = false;
        } else if (c == '\'') {
            for (++i; at(i) != '\'' && at(i) != '\0';)
                i += at(i) == '\\' ? 2 : 1;
            ++i;
            joining = lineStart = false;
        } else if (c == '"') {
            std::string text;
            for (++i; at(i) != '"' && at(i) != '\0'; ++i) {
                if (at(i) != '\\') {
                    text += at(i);
                    continue;
                }
                const char e = at(++i);
                if (e == 'n') {
                    text += '\n';
                } else if (e == 'x') {
                    text += static_cast<char>(std::stoi(source.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else if (e == 'u') {
                    // Only what the sources use: a character of the first plane, written as UTF-8.
                    const unsigned code = std::stoul(source.substr(i + 1, 4), nullptr, 16);
                    if (code < 0x80) {
                        text += static_cast<char>(code);
                    } else if (code < 0x800) {
                        text += static_cast<char>(0xC0 | code >> 6);
                        text += static_cast<char>(0x80 | (code & 0x3F));
                    } else {
                        text += static_cast<char>(0xE0 | code >> 12);
                        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
                        text += static_cast<char>(0x80 | (code & 0x3F));
                    }
                    i += 4;
                } else {
                    text += e;
                }
            }
            ++i;
            if (joining)
                literals.back() += text;
            else
                literals.push_back(text);
            joining = true;
            lineStart = false;
        } else {
            if (c == '\n')
                lineStart = true;
            else if (!std::isspace(static_cast<unsigned char>(c)))
                joining = lineStart = false;
            ++i;
        }
    }
    return literals;
}

// The parts of a message a reader meets as written: the literal cut where the program puts a name, a number (%1, or
// tr()'s %n of a plural) or a line break in; a part of fewer than two words (" to ", " ?") says nothing by itself and
// is not sought.
std::vector<std::string> MessageParts(const std::string& literal) {
    std::vector<std::string> parts;
    static const std::regex between("%[0-9n]|\n");
    static const std::regex words("[a-z] [a-z]");
    for (std::sregex_token_iterator part(literal.begin(), literal.end(), between, -1), end; part != end; ++part) {
        std::string text = *part;
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        if (std::regex_search(text, words))
            parts.push_back(text);
    }
    return parts;
}

std::string NotQuotedWhy(const std::string& part) {
    for (const auto& exemption : kNotQuoted)
        if (part.rfind(exemption.text, 0) == 0)
            return exemption.why;
    return {};
}

// The windowed program's sources: runbolt-groups (src/cli, src/regfile) speaks on a terminal, and its manual page
// and --help explain it.
std::vector<fs::path> ProgramSources() {
    std::vector<fs::path> files{fs::path(RUNBOLT_SOURCE_DIR) / "src" / "main.cpp"};
    for (const char* folder : {"app", "forms", "store", "text"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(RUNBOLT_SOURCE_DIR) / "src" / folder))
            if (entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Document(const char* platform, const std::string& language = "en") {
    const std::string name = language == "en" ? "rbt95.html" : "rbt95_" + language + ".html";
    return VisibleText(ReadFile(fs::path(RUNBOLT_HELP_DOCUMENTS_DIR) / platform / name));
}

// The windows' texts of a language's .ts file: each English source with its translation (a plural's last form).
std::vector<std::pair<std::string, std::string>> Translations(const std::string& language) {
    const std::string ts =
        ReadFile(fs::path(RUNBOLT_SOURCE_DIR) / "src" / "translations" / ("runbolt_" + language + ".ts"));
    const auto unescaped = [](std::string text) {
        const std::pair<std::string, std::string> entities[] = {
            {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
        for (const auto& [entity, character] : entities)
            for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; at += character.size())
                text.replace(at, entity.size(), character);
        // lupdate writes some characters by their code (&#xa0; for the no-break space): as UTF-8.
        static const std::regex code("&#x([0-9a-fA-F]+);");
        std::smatch found;
        while (std::regex_search(text, found, code)) {
            const unsigned c = std::stoul(found[1], nullptr, 16);
            std::string utf8;
            if (c < 0x80) {
                utf8 += static_cast<char>(c);
            } else if (c < 0x800) {
                utf8 += static_cast<char>(0xC0 | c >> 6);
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                utf8 += static_cast<char>(0xE0 | c >> 12);
                utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            }
            text.replace(static_cast<std::size_t>(found.position(0)), static_cast<std::size_t>(found.length(0)), utf8);
        }
        return text;
    };
    static const std::regex message("<source>([^<]*)</source>\\s*<translation[^>]*>([\\s\\S]*?)</translation>");
    static const std::regex lastForm("<numerusform>([^<]*)</numerusform>\\s*$");
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::sregex_iterator at(ts.begin(), ts.end(), message), end; at != end; ++at) {
        std::string translation = (*at)[2];
        std::smatch form;
        if (std::regex_search(translation, form, lastForm))
            translation = form[1];
        texts.emplace_back(unescaped((*at)[1]), unescaped(translation));
    }
    return texts;
}

const char* const kLanguages[] = {"de", "fr"};

} // namespace

TEST(HelpDocument, ReadsTheSourcesAsTheCompilerDoes) {
    const std::string source =
        "// \"not this\"\n#include \"nor this\"\nauto a = QStringLiteral(\"The group \\\"%1\\\" \"\n"
        "    \"is \\xe2\\x80\\xa6 gone\\n\"); char q = '\"'; /* \"nor\" */ f(\"one\", \"two\");";
    EXPECT_EQ(Literals(source), (std::vector<std::string>{"The group \"%1\" is \xe2\x80\xa6 gone\n", "one", "two"}));
    EXPECT_EQ(MessageParts("Rename %1 to %2 ?"), std::vector<std::string>{});
    EXPECT_EQ(MessageParts("The group %1 holds %n entries in all"),
              (std::vector<std::string>{"The group", "entries in all"}));
    EXPECT_EQ(MessageParts("Cannot find the help file %1 (looked in these folders:\n%2)"),
              (std::vector<std::string>{"Cannot find the help file", "(looked in these folders:"}));
    EXPECT_EQ(VisibleText("<td><i>NAME has been\n deleted</i> &quot;x&quot;</td>"), "NAME has been deleted \"x\"");
}

TEST(HelpDocument, QuotesEveryMessageTheProgramCanShowOnItsPlatform) {
    const std::map<Platform, std::vector<std::pair<const char*, std::string>>> documents{
        {Platform::Windows, {{"windows", Document("windows")}}},
        {Platform::Linux, {{"linux", Document("linux")}}},
        {Platform::Both, {{"windows", Document("windows")}, {"linux", Document("linux")}}},
    };
    std::size_t sought = 0;
    std::vector<std::string> exemptionsUsed;
    for (const fs::path& file : ProgramSources()) {
        const std::string relative = file.lexically_relative(RUNBOLT_SOURCE_DIR).generic_string();
        if (std::find(std::begin(kTerminalSources), std::end(kTerminalSources), relative) !=
                std::end(kTerminalSources) ||
            std::find(std::begin(kOthersWords), std::end(kOthersWords), relative) != std::end(kOthersWords))
            continue;
        for (const std::string& literal : Literals(ReadFile(file)))
            for (const std::string& part : MessageParts(literal)) {
                const std::string why = NotQuotedWhy(part);
                if (!why.empty()) {
                    exemptionsUsed.push_back(part);
                    continue;
                }
                ++sought;
                for (const auto& [platform, text] : documents.at(PlatformOf(file)))
                    EXPECT_NE(text.find(part), std::string::npos)
                        << "the " << platform << " help does not quote \"" << part << "\" ("
                        << file.lexically_relative(RUNBOLT_SOURCE_DIR).string() << ")";
            }
    }
    for (const char* file : kTerminalSources)
        EXPECT_TRUE(fs::exists(fs::path(RUNBOLT_SOURCE_DIR) / file)) << file << " is gone: take it off the list";
    for (const char* file : kOthersWords)
        EXPECT_TRUE(fs::exists(fs::path(RUNBOLT_SOURCE_DIR) / file)) << file << " is gone: take it off the list";
    // The scan found the messages at all: the sources are where this test looks for them.
    EXPECT_GT(sought, 0u);
    // Every exemption still stands for a text of the sources; one nothing matches any more is taken off the list.
    for (const auto& exemption : kNotQuoted)
        EXPECT_TRUE(std::any_of(exemptionsUsed.begin(), exemptionsUsed.end(),
                                [&](const std::string& part) { return part.rfind(exemption.text, 0) == 0; }))
            << "no source text starts with \"" << exemption.text << "\" any more: take it off the list";
}

// Windows' sources whose texts stay English on purpose, each with why.
const struct {
    const char* file;
    const char* why;
} kEnglishSources[] = {
    {"src/app/StartMisuse_win.cpp", "answers a wrong command line, which speaks English as runbolt-groups does"},
};

// Every message of the windows is translated: a window's text that the help quotes in English is a source text of
// the translations, so a German or French user never meets it in English.
TEST(HelpDocument, EveryMessageOfTheWindowsIsInTheTranslations) {
    std::vector<std::string> sources;
    for (const auto& [source, translation] : Translations("de"))
        for (const std::string& part : MessageParts(source))
            sources.push_back(part);
    for (const fs::path& file : ProgramSources()) {
        const std::string relative = file.lexically_relative(RUNBOLT_SOURCE_DIR).generic_string();
        const bool windows =
            relative.rfind("src/app/", 0) == 0 || relative.rfind("src/forms/", 0) == 0 || relative == "src/main.cpp";
        const bool english = std::any_of(std::begin(kEnglishSources), std::end(kEnglishSources),
                                         [&](const auto& source) { return relative == source.file; });
        if (!windows || english ||
            std::find(std::begin(kTerminalSources), std::end(kTerminalSources), relative) != std::end(kTerminalSources))
            continue;
        for (const std::string& literal : Literals(ReadFile(file)))
            for (const std::string& part : MessageParts(literal)) {
                if (NotQuotedWhy(part).empty()) {
                    EXPECT_NE(std::find(sources.begin(), sources.end(), part), sources.end())
                        << "\"" << part << "\" (" << relative << ") is not translated: tr() it and make translations";
                }
            }
    }
}

// The German and French help quote each message as the windows show it in that language, wherever the English help
// quotes it in English.
TEST(HelpDocument, EachLanguagesDocumentQuotesTheMessagesAsTranslated) {
    for (const char* language : kLanguages)
        for (const char* platform : {"windows", "linux"}) {
            SCOPED_TRACE(std::string(language) + " " + platform);
            const std::string english = Document(platform);
            const std::string translated = Document(platform, language);
            EXPECT_NE(translated, english) << "the document is not translated";
            for (const auto& [source, translation] : Translations(language)) {
                // Quoted where all of it is: a part alone ("The group store") may be another message's too.
                const std::vector<std::string> parts = MessageParts(source);
                const bool quoted =
                    !parts.empty() && std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
                        return NotQuotedWhy(part).empty() && english.find(part) != std::string::npos;
                    });
                if (!quoted)
                    continue;
                for (const std::string& part : MessageParts(translation))
                    EXPECT_NE(translated.find(part), std::string::npos)
                        << "does not quote \"" << part << "\" (\"" << source << "\")";
            }
        }
}

TEST(HelpDocument, EachPlatformsDocumentSpeaksOfThatPlatformOnly) {
    const struct {
        const char* platform;
        std::vector<std::string> foreign; // what only the other platform has
        std::vector<std::string> own;     // what this platform's user needs to be told
    } rows[] = {
        {"windows",
         {"~/", "XDG_CONFIG_HOME", ".config", "registry.db", "/usr/", "share/runbolt", "--store", "rwx", "Linux"},
         {"HKEY_CURRENT_USER\\Software\\PLW", "%USERPROFILE%\\Documents", "regedit", "runbolt-groups.exe /?"}},
        {"linux",
         {"(regedit)", "regedit.exe", "%USERPROFILE%", "runbolt-groups.exe", "C:\\", "On Windows"},
         {"~/.config/PLW/registry.db", "XDG_CONFIG_HOME", "--store"}},
    };
    for (const auto& row : rows)
        for (const char* language : {"en", "de", "fr"}) {
            SCOPED_TRACE(std::string(row.platform) + " " + language);
            const std::string text = Document(row.platform, language);
            for (const std::string& word : row.foreign)
                EXPECT_EQ(text.find(word), std::string::npos) << "speaks of \"" << word << "\"";
            for (const std::string& word : row.own)
                EXPECT_NE(text.find(word), std::string::npos) << "never says \"" << word << "\"";
        }
}

// The program's own messages end as every message of the program does: a statement without a full stop, or its "!"
// or "?"; the error report then gives a failure its full stop by its own rule. One written with it would show it
// twice over, or once where its kind shows none.
TEST(HelpDocument, NoMessageOfTheProgramIsWrittenWithAFullStopAtItsEnd) {
    for (const fs::path& file : ProgramSources()) {
        if (std::find(std::begin(kTerminalSources), std::end(kTerminalSources),
                      file.lexically_relative(RUNBOLT_SOURCE_DIR).generic_string()) != std::end(kTerminalSources))
            continue;
        for (const std::string& literal : Literals(ReadFile(file))) {
            const std::vector<std::string> parts = MessageParts(literal);
            if (parts.empty() || !NotQuotedWhy(parts.back()).empty())
                continue;
            EXPECT_NE(literal.back(), '.')
                << "\"" << literal << "\" (" << file.lexically_relative(RUNBOLT_SOURCE_DIR).string() << ")";
        }
    }
}
