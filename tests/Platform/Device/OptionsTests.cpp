/*
 * Parses command lines into Options and checks both the values read and the errors for arguments
 * that cannot be used.
 */
#include "Platform/Device/Options.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

using Arguments = std::vector<std::string_view>;

TEST(CommandLine, DescribesTheDevice) {
    const auto options =
        Options::Parse(Arguments{"--screen", "2340x1080", "--desktop", "--data-dir", "other", "--server-port", "81"});
    EXPECT_EQ(options.screenSize, (PixelSize{2340, 1080}));
    EXPECT_TRUE(options.isDesktop);
    EXPECT_EQ(options.dataFolder, "other");
    EXPECT_EQ(options.serverPort, 81);
}

TEST(CommandLine, RefusesWhatMakesNoSenseAndNamesTheOption) {
    // Each case begins with the option that the error must name. 720x1280 is taller than wide, and
    // 65536 is one more than a 16-bit port can hold.
    const Arguments cases[] = {
        {"--fast"},           {"--screen"},           {"--screen", "720x1280"},   {"--screen", "1280x720x2"},
        {"--screen", "wide"}, {"--server-port", "0"}, {"--server-port", "65536"}, {"--trust", "no/such/file"},
    };
    for (const auto& arguments : cases) {
        // Another exception type fails the test, as does no exception.
        EXPECT_THAT([&] { Options::Parse(arguments); },
                    testing::ThrowsMessage<Options::Error>(testing::HasSubstr(std::string(arguments.front()))));
    }
}

} // namespace
