/*
 * Checks the versioned envelope around stored data: how it is written, which shapes are read back,
 * and what is logged on the way. Reading tries the envelope first and then falls back to treating
 * the whole text as bare data, with a warning. Log lines are checked through the test engine's
 * crash reports, so the fixture initializes the logger before each test.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerData.h"
#include "KorvelUtilities/Json/VersionedSerializer.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "Support/Engine/TestEngine.h"

#include <gmock/gmock.h>

namespace KorvelUtilities::Json {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Tally {
    int points = 4;

    static void JsonMembers(auto& self, auto& member) { member("points", self.points); }
};

class TallySerializer : public VersionedSerializer<Tally> {
public:
    TallySerializer() : VersionedSerializer("Tally") {}

private:
    void Validate(const Tally& tally) const override {
        // An exception from here counts as failed deserialization, so callers see
        // VersionedDataDeserializationFailedException.
        if (tally.points < 0) {
            throw std::out_of_range("points");
        }
    }
};

struct Envelope : testing::Test {
    Envelope() { Logging::CrashReportingLogger::Initialize(); }

    TestEngine test;
    TallySerializer serializer;
};

TEST_F(Envelope, TakesDataThatFitsWhateverItsVersion) {
    EXPECT_EQ(serializer.SerializeToString({9}), R"({"version":0,"data":{"points":9}})");
    EXPECT_EQ(serializer.DeserializeFromString(R"({"version":7,"data":{"points":9}})").value().points, 9);
    // Null data is a valid empty result, not a failure.
    EXPECT_FALSE(serializer.DeserializeFromString(R"({"version":0,"data":null})"));
    EXPECT_TRUE(test.crashReports.lines().empty());
}

TEST_F(Envelope, ReadsBareDataWithAWarning) {
    EXPECT_EQ(serializer.DeserializeFromString(R"({"points":9})").value().points, 9);
    EXPECT_THAT(test.crashReports.lines(),
                ElementsAre("[WARNING] VersionedDataJsonConverter(Tally) - read object is not in correct format. "
                            "Trying fallback deserialization. \n versionedJObject: {\n  \"points\": 9\n}"));
    // A version given as text isn't accepted as an envelope. The fallback finds no points member
    // at the top level, so the default of 4 comes back, not 9.
    EXPECT_EQ(serializer.DeserializeFromString(R"({"version":"0","data":{"points":9}})").value().points, 4);
}

TEST_F(Envelope, RefusesWhatNoRouteCanRead) {
    for (const char* text : {R"({"points":-1})", R"({"version":0,"data":{"points":-1}})",
                             R"({"version":0,"data":{"points":"many"}})", R"({"version":3})"}) {
        EXPECT_THROW(serializer.DeserializeFromString(text), VersionedDataDeserializationFailedException) << text;
    }
    EXPECT_EQ(test.crashReports.lines().back(), "[WARNING] VersionedDataJsonConverter(Tally) - Deserialization failed. "
                                                "Serialized data version: 3. Current version: 0. \n Data object: ");
    // An array is neither an envelope nor bare data and raises a JsonException.
    EXPECT_THROW(serializer.DeserializeFromString("[]"), JsonException);
}

TEST_F(Envelope, KeepsCredentialsOutOfItsWarnings) {
    EXPECT_ANY_THROW(Server::ServerDataSerializer().DeserializeFromString(R"({"loginToken":["secret"]})"));
    // Both the fallback and the failure are logged, and neither line may quote the token.
    EXPECT_EQ(test.crashReports.lines().size(), 2U);
    EXPECT_THAT(test.crashReports.lines(), Not(Contains(HasSubstr("secret"))));
}

} // namespace
} // namespace KorvelUtilities::Json
