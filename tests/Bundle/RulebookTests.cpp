/*
 * Reads the rulebook page as plain text and follows each src and href in it. A target must be an
 * id on the same page or a file relative to the page's folder.
 */
#include "Platform/Core/File.h"
#include "Support/Engine/TestEngine.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

std::vector<std::string> AttributeValues(const std::string& page, const std::string& attribute) {
    // The leading space keeps a longer name that ends the same way, such as data-src, from
    // matching.
    const std::string opening = " " + attribute + "=\"";
    std::vector<std::string> values;
    for (auto start = page.find(opening); start != page.npos; start = page.find(opening, start)) {
        start += opening.size();
        values.push_back(page.substr(start, page.find('"', start) - start));
    }
    return values;
}

TEST(Rulebook, EveryPictureAndLinkLeadsSomewhere) {
    const auto folder = std::filesystem::path(TestEngine::resourceFolder()) / "Rulebook";
    const std::string page = Platform::File::ReadAllBytes(folder / "index.html");

    for (const std::string attribute : {"src", "href"}) {
        const auto targets = AttributeValues(page, attribute);
        // With no targets the loop below would pass without having checked anything.
        EXPECT_FALSE(targets.empty());
        for (const std::string& target : targets) {
            if (target.starts_with('#')) {
                EXPECT_THAT(AttributeValues(page, "id"), testing::Contains(target.substr(1)));
            } else {
                EXPECT_TRUE(std::filesystem::is_regular_file(folder / target)) << target;
            }
        }
    }
}

} // namespace
