// The keys of the settings file are written once, in the program's table: --help names every
// one, and the man page, the guide and the administrators' page list exactly these, the guide
// with the table's explanation word for word.
#include "settings/setting_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "app/command_line.h"

namespace {

std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(SCHROEFMAAT_SOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> tableNames() {
    std::set<std::string> names;
    for (const SettingKey& key : SettingKeys()) names.insert(key.name);
    return names;
}

std::string withoutBackticks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '`'), text.end());
    return text;
}

// The rows of the Markdown table that follows the header line: first cell to second cell,
// without their code marks.
std::map<std::string, std::string> markdownTable(const std::string& text, const std::string& header) {
    std::map<std::string, std::string> rows;
    const std::size_t start = text.find(header + "\n");
    EXPECT_NE(start, std::string::npos) << header;
    if (start == std::string::npos) return rows;
    static const std::regex row(R"(^\| ([^|]+) \| ([^|]+) \|)");
    std::size_t at = text.find('\n', text.find('\n', start) + 1) + 1;  // past the |---| line
    while (at < text.size() && text[at] == '|') {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        std::smatch cells;
        if (std::regex_search(line, cells, row)) rows[withoutBackticks(cells[1])] = withoutBackticks(cells[2]);
        at = end + 1;
    }
    return rows;
}

}  // namespace

TEST(SettingKeys, HelpNamesEveryKey) {
    std::string help = Usage();
    for (char& ch : help)
        if (ch == '\n') ch = ' ';
    // In the list of the settings: after "(" or ", ", before "," or ")".
    for (const SettingKey& key : SettingKeys())
        EXPECT_TRUE(std::regex_search(help, std::regex(std::string(R"((?:[(]|, ))") + key.name + "[,)]"))) << key.name;
}

// Each key is an item of the settings section, as .BI "NAME = " VALUE, and nothing else is.
TEST(SettingKeys, TheManPageListsExactlyTheKeys) {
    const std::string page = sourceFile("packaging/schroefmaat.1");
    const std::size_t start = page.find("\n.SH INSTELLINGEN\n");
    ASSERT_NE(start, std::string::npos);
    const std::string section = page.substr(start, page.find("\n.SH ", start + 1) - start);
    std::set<std::string> items;
    static const std::regex item(R"(\n\.TP\n\.BI "([^ "]+) = ")");
    for (std::sregex_iterator found(section.begin(), section.end(), item), end; found != end; ++found)
        items.insert(std::regex_replace((*found)[1].str(), std::regex(R"(\\-)"), "-"));
    EXPECT_EQ(items, tableNames());
}

TEST(SettingKeys, TheGuideListsEachKeyWithItsExplanation) {
    const std::map<std::string, std::string> rows =
        markdownTable(sourceFile("docs/handleiding.md"), "| instelling | betekenis | standaard |");
    std::map<std::string, std::string> table;
    for (const SettingKey& key : SettingKeys()) table[key.name] = key.explanation;
    EXPECT_EQ(rows, table);
}

TEST(SettingKeys, TheSchoolsPageListsExactlyTheKeys) {
    std::set<std::string> names;
    for (const auto& [name, meaning] :
         markdownTable(sourceFile("docs/schools/settings.md"), "| key | meaning | default |"))
        names.insert(name);
    EXPECT_EQ(names, tableNames());
}
