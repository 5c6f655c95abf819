/*
 * Checks how a record with a Describe method is written to JSON and read back. That one method
 * names the fields for writing, reading and the list of remote fields, so the tests share a single
 * record type. They cover the round trip, the refusal of wrong text and the lenient read.
 */
#include "support/fixtures.h"

namespace tests {
namespace {

enum class Mood { Calm, Cross };

struct Record {
    int count = 3;
    float share = 0;
    Mood mood = Mood::Calm;
    std::optional<Vec2> place;
    std::vector<std::string> names;
    OrderedMap<Mood, int> tally;
    DateTime seen;

    void Describe(Archive& archive) {
        // The first name is the key in JSON, the last the name under which RemoteFieldsOf lists
        // the field.
        archive.Remote("count", count, "remote_count");
        archive.Field("share", share);
        archive.Field("mood", mood);
        archive.Field("place", place);
        archive.Field("names", names);
        archive.Field("tally", tally);
        archive.Field("seen", seen);
    }
    bool operator==(const Record&) const = default;
};

TEST(Archive, ARecordSurvivesBothWrittenForms) {
    using Mode = Archive::Mode;
    // Values that are easily lost: a fraction with no exact binary form, a quote and an empty
    // name, a tally out of enum order, and half a second with a time zone.
    Record record{-7,
                  0.1f,
                  Mood::Cross,
                  Vec2(1, 2),
                  {"ä\"", ""},
                  {{Mood::Cross, 1}, {Mood::Calm, 2}},
                  *DateTime::Parse("2026-03-01T12:30:00.5+01:00")};
    for (const auto& [write, read] :
         {std::pair(Mode::WriteSave, Mode::ReadSave), {Mode::WritePlain, Mode::ReadSettings}}) {
        Record copy;
        ReadJson(WriteJson(record, write), copy, read);
        EXPECT_EQ(copy, record);
    }
}

TEST(Archive, WrongTextIsRefusedWithItsPlace) {
    // Each text is paired with what its error must mention. 3000000000 is above the int limit of
    // 2147483647, 1e60 is beyond a float, and February has no 30th. The last text nests 100,000
    // deep and must fail as an error, not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cuont": 1})", "cuont"},          {R"({"count": "1"})", "count"},
        {R"({"count": 3000000000})", "count"}, {R"({"share": 1e60})", "share"},
        {R"({"mood": "Sad"})", "Sad"},         {R"({"place": [1, 2, 3]})", "place"},
        {R"({"names": ["a", 2]})", "names"},   {R"({"seen": "2026-02-30"})", "seen"},
        {std::string(100'000, '['), ""},
    };
    for (const auto& [text, place] : cases) {
        Record record;
        EXPECT_THAT([&] { ReadJson(text, record); }, FailsWith(place)) << text.substr(0, 40);
    }
}

TEST(Archive, ALenientReadSkipsStrangersAndRemoteFieldsPointIntoTheRecord) {
    Record record;
    ReadJson(R"({"stranger": 1, "mood": "Cross"})", record, Archive::Mode::ReadLenient);
    // Fields that the text leaves out keep their defaults, so count is still 3.
    EXPECT_EQ(record, (Record{.mood = Mood::Cross}));
    const auto fields = RemoteFieldsOf(record);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].name, "remote_count");
    // The target is the member itself, so it is good only as long as the record lives.
    EXPECT_EQ(std::get<int*>(fields[0].target), &record.count);
}

}  // namespace
}  // namespace tests
