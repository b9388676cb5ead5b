#include "engine/content/yaml.h"
#include "engine/platform/folders.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gmock/gmock.h>

namespace nightjar {
namespace {

namespace fs = std::filesystem;

/// Empty if both are the same, down to whether each scalar was quoted and the line of every node; else where not.
std::string Difference(const Node& quick, const Node& full, const std::string& path = "")
{
    const std::string here = path.empty() ? "the top" : path;
    if (quick.kind != full.kind || quick.quoted != full.quoted || quick.key != full.key || quick.text != full.text) {
        return fmt::format("{}: '{}' against '{}'", here, quick.Spelling(), full.Spelling());
    }
    if (quick.where.line != full.where.line || quick.where.file != full.where.file) {
        return fmt::format("{}: line {} against {}", here, quick.where.line, full.where.line);
    }
    if (quick.items.size() != full.items.size()) {
        return fmt::format("{}: {} items against {}", here, quick.items.size(), full.items.size());
    }
    for (std::size_t i = 0; i < quick.items.size(); ++i) {
        const std::string at =
            fmt::format("{}/{}", path, quick.items[i].key.empty() ? std::to_string(i) : full.items[i].key);
        if (std::string difference = Difference(quick.items[i], full.items[i], at); !difference.empty()) {
            return difference;
        }
    }
    return {};
}

std::string TextOf(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

/// Whether the quick reading took the text, after checking that it agrees with libyaml's wherever it does.
bool ReadQuicklyAsLibyamlDoes(const std::string& text, const std::string& name)
{
    const std::string_view file = RememberFileName(name);
    const std::optional<Node> quick = ReadCommonYaml(text, file);
    if (!quick) {
        return false;
    }
    ContentErrors errors;
    const std::optional<Node> full = ParseYamlByEvents(text, name, errors);
    EXPECT_FALSE(errors.Any()) << name << " is read quickly, though it has errors";
    EXPECT_TRUE(full.has_value()) << name;
    if (full) {
        EXPECT_EQ(Difference(*quick, *full), "") << name;
    }
    return true;
}

TEST(QuickYaml, EveryFileOfTheContentTestsAndFuzzersReadsAsLibyamlReadsIt)
{
    const fs::path content = FindContentFolder();
    const fs::path root = content.parent_path();
    int files = 0;
    int quick = 0;
    for (const fs::path& folder : {content, root / "tests/content", root / "fuzz/corpus", root / "fuzz/regressions"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
                ++files;
                quick += ReadQuicklyAsLibyamlDoes(TextOf(entry.path()), entry.path().string()) ? 1 : 0;
            }
        }
    }
    // The quick reading is what makes loads fast: the content itself is written in its shape.
    EXPECT_GT(files, 900);
    EXPECT_GT(quick, files * 9 / 10) << "of " << files;
}

TEST(QuickYaml, ReadsThePlainShapeAsLibyamlDoesAndLeavesTheRestToIt)
{
    struct Case {
        std::string_view text;
        bool quick;
    };
    const Case cases[] = {
        {"a: 1\nb: text with colons:in it  # and a comment\nc: ~\nd:\ne: null\n", true},
        {"a:\n  b: 1\n  c:\n    - x\n    - 'it''s'\n    - \"a \\\"b\\\" \\\\ \\n\"\nd: -5\n", true},
        {"list:\n- a\n- b: 1\n  c: [1, 2]\n-   {x: y, z: [[1, 2], []], w: {}}\nnext: 2\n", true},
        {"# a comment\n\nmap: |\n  ##.#\n\n  #..#\n    indented\n\nafter: |-\n  one\n  two\nlast: x\n", true},
        {"flow: [a, b,\n  c, 'd']  # over lines\nref: {use: props/desk:Body, at: [1.5, -2]}\n", true},
        {"key: \"\"\nother: ''\nplain: a#b c\n", true},
        {"  indented: 1\n  whole: 2\n", true},
        {"a: 1\na: 2\n", false},                     // libyaml's reading complains of this
        {"a: &x 1\nb: *x\n", false},                 // anchors
        {"a: >\n  folded\n", false},                 // folded blocks
        {"a: plain\n  runs on\n", false},            // a scalar over lines
        {"a:\tb\n", false},                          // tabs
        {"---\na: 1\n", false},                      // document markers
        {"a: 1\n---\nb: 2\n", false},                //
        {"a: !tag 1\n", false},                      // tags
        {"a: 1", false},                             // no last line break
        {"a: [1, 2\n", false},                       // unclosed
        {"a: 'unclosed\n", false},                   //
        {"- a\n- b\n", false},                       // a list at the top
        {"? a\n: b\n", false},                       // complex keys
        {"a: 1\n b: 2\n", false},                    // broken indentation
        {"a:\n  - x\n  y: 1\n", false},              //
        {"a: |\n\n  after an empty line\n", false},  //
        {"a: \"\\x41\"\n", false},                   // escapes other than the common ones
        {"a: [x: 1]\n", false},                      // a pair in a flow list
        {"a: {b: 1, b: 2}\n", false},                //
        {"a: \xc2\x85\n", false},                    // a line break that is no '\n'
        {"a: \xff\n", false},                        // no UTF-8
        {"a: b: c\n", false},                        //
    };
    for (const auto& [text, quick] : cases) {
        EXPECT_EQ(ReadQuicklyAsLibyamlDoes(std::string(text), "case.yaml"), quick) << text;
    }
}

TEST(QuickYaml, MangledContentReadsAsLibyamlReadsItWhereverItIsReadQuickly)
{
    std::vector<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(FindContentFolder())) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
            texts.push_back(TextOf(entry.path()));
        }
    }
    // Each of the characters that the quick reading must tell apart, in one, two or three places of a file.
    constexpr std::string_view kCharacters = " \n-:#'\"[]{},|>&*!?.a0\\~";
    std::mt19937 random(7);
    int quick = 0;
    for (int round = 0; round < 20'000; ++round) {
        std::string text = texts[random() % texts.size()].substr(0, 3000);
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = random() % text.size();
            const char character = kCharacters[random() % kCharacters.size()];
            switch (random() % 4) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                text.insert(at, 1, character);
                break;
            case 2:
                text[at] = character;
                break;
            default:
                text.insert(at, "  ");
            }
        }
        quick += ReadQuicklyAsLibyamlDoes(text, "mangled.yaml") ? 1 : 0;
        if (testing::Test::HasFailure()) {
            FAIL() << "mangled into:\n" << text;
        }
    }
    EXPECT_GT(quick, 1000);  // so that the agreement is tested at all
}

TEST(QuickYaml, NestingTooDeepIsLeftToLibyaml)
{
    std::string deep = "a: ";
    for (int i = 0; i < 100; ++i) {
        deep += '[';
    }
    EXPECT_FALSE(ReadCommonYaml(deep + std::string(100, ']') + "\n", "deep.yaml"));
}

}  // namespace
}  // namespace nightjar
