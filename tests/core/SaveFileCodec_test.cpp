/*
 * Holds SaveFileCodec to the byte layout of the save file from both sides. What it writes is
 * compared with files that the builder puts together from lists of members; what it reads are such
 * files with members moved, dropped, added or damaged. Parts is the usual starting point: it takes
 * a first-start file apart, lets a test change one piece and joins it again. decode() answers with
 * a Decoded that is either true, with `stats` set, or false, with a reason in `failure`, so a test
 * checks it before it touches `stats`.
 */
#include "core/SaveFileCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "tests/support/NrbfBuilder.h"
#include "tests/support/SaveFileFixtures.h"

namespace {

using nrbf::boolean;
using nrbf::Builder;
using nrbf::Bytes;
using nrbf::classRef;
using nrbf::float64;
using nrbf::int32;
using nrbf::intArrayRef;
using nrbf::Member;
using nrbf::single;

// The object ids a file gives its string, nested records and arrays (0: absent, no id).
struct Ids {
  // Id 1 is the root and 2 the library, so a complete file counts on from 3 in this order.
  std::int32_t gameSpeed = 3, stats = 4, setup = 5, ramp = 6, multiplier = 7;
};

// The members of the first-start file, record by record, in the order the file carries them.
std::vector<Member> rootMembers(const Ids& ids) {
  // Numbers and flags stand in the record itself, while the string is an object with an id. With
  // id 0 GameSpeed stays in the list as a null, so the member count is still 27.
  return {
      single("appVersion", 1.3f),
      single("currentChipStack", 1000.0f),
      int32("totalSimulations", 0),
      int32("totalAppLaunches", 0),
      int32("totalGameLaunches", 0),
      int32("adsForChips", 0),
      boolean("AutoBet", true),
      boolean("AskInsurance", true),
      boolean("HandTotalsDisplay", true),
      ids.gameSpeed ? nrbf::string("GameSpeed", ids.gameSpeed, "Normal") : nrbf::nullString("GameSpeed"),
      boolean("GameSound", true),
      boolean("ShowDiscardSize", true),
      int32("TableImg", 0),
      boolean("useGestures", false),
      int32("BSGamePlayBestStreak", 0),
      classRef("playModeStats", "PlayModeStats", ids.stats),
      classRef("CCTrainingSetupOptions", "CCTrainingSetupOptions", ids.setup),
      int32("KeepingCount_speed", 3),
      int32("KeepingCount_hands", 4),
      int32("KeepingCount_pause", 2),
      boolean("KeepingCount_askTC", true),
      int32("KeepingCount_decksRound", 0),
      int32("KeepingCount_trueRound", 0),
      boolean("BSStandard_MultiDeck", true),
      boolean("BSStandard_H17", true),
      boolean("BSStandard_DAS", true),
      boolean("BSStandard_LS", false),
  };
}

// Takes no ids, because the record holds only numbers and refers to no other object.
std::vector<Member> statsMembers() {
  return {
      int32("totalInitialHandsPlayed", 0),
      int32("totalHandsPlayed", 0),
      int32("totalRoundsPlayed", 0),
      int32("totalRoundsSatOut", 0),
      int32("totalShoesStarted", 0),
      int32("totalShoesFinished", 0),
      int32("totalNumSessions", 0),
      float64("totalWagered", 0),
      float64("totalInitialWagered", 0),
      float64("totalWagersWon", 0),
      float64("totalWagersLost", 0),
      int32("totalChipsFromAds", 0),
      int32("totalHandsWon", 0),
      int32("totalHandsLost", 0),
      int32("totalHandsPush", 0),
      int32("totalHandsSurrender", 0),
      int32("totalDouble", 0),
      int32("totalDoubleWon", 0),
      int32("totalDoubleLost", 0),
      int32("totalDoublePush", 0),
      int32("totalInsuranceTaken", 0),
      int32("totalInsuranceWon", 0),
      float64("highestBankroll", 0),
      single("highestBetPlaced", 0),
      int32("totalBlackjacks", 0),
      int32("totalBlackjackPush", 0),
      int32("totalDealerBlackjack", 0),
      int32("totalBust", 0),
      int32("totalDealerBust", 0),
      int32("totalSplits", 0),
      int32("totalSplitsOnce", 0),
      int32("totalSplitsTwice", 0),
      int32("totalSplitsThree", 0),
      float64("totalSecondsPlayed", 0),
      int32("bot_ploppyHandsPlayed", 0),
      int32("bot_BSHandsPlayed", 0),
      int32("bot_CCHandsPlayed", 0),
      float64("bot_ploppyWonLoss", 0),
      float64("bot_BSWonLoss", 0),
      float64("bot_CCWonLoss", 0),
      float64("bot_ploppyTotalWager", 0),
      float64("bot_BSTotalWager", 0),
      float64("bot_CCTotalWager", 0),
  };
}

// The ramps are mere references here; the arrays follow as records of their own, and Parts::file()
// must write them under the same ids.
std::vector<Member> setupMembers(const Ids& ids) {
  return {
      int32("shoeSize", 6),
      boolean("H17", true),
      boolean("DAS", true),
      boolean("Surrender", false),
      boolean("RSA", false),
      single("minPen", 0.75f),
      single("maxPen", 0.86f),
      int32("startingBankroll", 1000),
      int32("betUnit", 10),
      intArrayRef("BetRamp", ids.ramp),
      intArrayRef("BetRampMultiplier", ids.multiplier),
  };
}

// The same entries a new CCTrainingSetupOptions has; a change to those defaults has to be made
// here too.
const std::vector<int> kRamp{-1, 0, 0, 1, 3, 3, 4, 4};
const std::vector<int> kMultiplier{1, 1, 1, 1, 1, 2, 2, 3};

// A first-start file taken apart, so that a test can change one record and put it together again.
// A record whose id is 0 is absent and left out.
struct Parts {
  explicit Parts(Ids ids = {}) : ids(ids) {}

  // Must be declared before the member lists: members are initialised in the order of declaration,
  // and the lists below are made from these ids.
  Ids ids;
  std::vector<Member> root = rootMembers(ids), stats = statsMembers(), setup = setupMembers(ids);
  Bytes extraRecords;  // written just before MessageEnd

  // Writes the root, the nested records and then the arrays, the order the encoder is held to. It
  // does not check that a reference has its object, so a test can leave one dangling on purpose.
  [[nodiscard]] Bytes file() const {
    Builder b;
    b.header().library(2, SaveFileCodec::kLibraryName).classRecord(1, "AppStats", root);
    if (ids.stats) b.classRecord(ids.stats, "PlayModeStats", stats);
    if (ids.setup) b.classRecord(ids.setup, "CCTrainingSetupOptions", setup);
    if (ids.ramp) b.intArray(ids.ramp, kRamp);
    if (ids.multiplier) b.intArray(ids.multiplier, kMultiplier);
    return b.raw(extraRecords).end().bytes();
  }
};

// Comparing stops at the shorter end, so if one file is the beginning of the other, the position
// given is the shorter length: 10 bytes against 12 expected gives "byte 10 of 10 (expected 12)".
std::string firstDifference(const Bytes& got, const Bytes& want) {
  const auto [g, w] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  if (g == got.end() && w == want.end()) return "equal";
  return "first difference at byte " + std::to_string(g - got.begin()) + " of " + std::to_string(got.size()) +
         " (expected " + std::to_string(want.size()) + ")";
}

// The name must be in the list, as the result of the search is dereferenced unchecked. The
// reference is good only until the list grows or shrinks.
Member& member(std::vector<Member>& members, std::string_view name) {
  return *std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
}

TEST(SaveFileCodecTest, FirstStartFileFollowsTheLayoutByteForByte) {
  const Parts parts;
  const std::size_t name = SaveFileCodec::kLibraryName.size();
  // Text lengths are written seven bits to a byte, so a name under 128 bytes needs one length
  // byte. The library's size counts on that: 1 for the record type, 4 for the id, 1 for the
  // length, then the name.
  ASSERT_LT(name, 128u);
  struct Section {
    const char* what;
    Bytes bytes;
    std::size_t size;
  };
  // Sizes are written out as plain numbers so that the builder is checked as well as the encoder.
  // A ramp, for example, takes 1 for the record type, 4 for the id, 4 for the count, 1 for the
  // element type and 8 * 4 for the entries: 42.
  const Section sections[] = {
      {"header", Builder().header().bytes(), 17},
      {"library", Builder().library(2, SaveFileCodec::kLibraryName).bytes(), 6 + name},
      {"AppStats", Builder::classBytes(1, "AppStats", parts.root), 637},
      {"PlayModeStats", Builder::classBytes(4, "PlayModeStats", parts.stats), 1062},
      {"CCTrainingSetupOptions", Builder::classBytes(5, "CCTrainingSetupOptions", parts.setup), 188},
      {"BetRamp", Builder::intArrayBytes(6, kRamp), 42},
      {"BetRampMultiplier", Builder::intArrayBytes(7, kMultiplier), 42},
      {"MessageEnd", Builder().end().bytes(), 1},
  };
  Bytes expected;
  for (const Section& s : sections) {
    EXPECT_EQ(s.bytes.size(), s.size) << s.what;
    expected.insert(expected.end(), s.bytes.begin(), s.bytes.end());
  }
  // Ties the sections to Parts::file(), which the other tests take their expected bytes from.
  ASSERT_EQ(expected, parts.file());
  // 2065 is the sum for a library name of 70 bytes: 17 + 76 + 637 + 1062 + 188 + 42 + 42 + 1.
  // Taking the 70 off and adding the real length keeps the check good for another name.
  EXPECT_EQ(expected.size(), 2065 - 70 + name);
  EXPECT_EQ(parts.root.size(), 27u);
  EXPECT_EQ(parts.stats.size(), 43u);
  EXPECT_EQ(parts.setup.size(), 11u);

  const Bytes got = SaveFileCodec::encode(fixtures::firstStartStats());
  EXPECT_EQ(got, expected) << firstDifference(got, expected);
  // Spelled out without the builder, so that a mistake the builder and the encoder had in common
  // would still show at the start of the file.
  const Bytes start{0x00,
                    0x01,
                    0x00,
                    0x00,
                    0x00,
                    0xFF,
                    0xFF,
                    0xFF,
                    0xFF,
                    0x01,
                    0x00,
                    0x00,
                    0x00,
                    0x00,
                    0x00,
                    0x00,
                    0x00,
                    0x0C,
                    0x02,
                    0x00,
                    0x00,
                    0x00,
                    static_cast<std::uint8_t>(name)};
  ASSERT_GE(got.size(), start.size());
  EXPECT_TRUE(std::equal(start.begin(), start.end(), got.begin()));
}

// Ids go only to objects that are present, so leaving one out moves the later ones down by one.
// Without playModeStats, for example, the string keeps 3, the set-up goes from 5 to 4 and the
// arrays from 6 and 7 to 5 and 6.
TEST(SaveFileCodecTest, AnAbsentMemberIsNullAndTakesNoId) {
  struct Case {
    const char* what;
    std::function<void(AppStats&)> change;
    Bytes expected;
  };
  const Case cases[] = {
      {"GameSpeed absent: the records are 3 and 4, the arrays 5 and 6",
       [](AppStats& s) { s.GameSpeed.reset(); }, Parts({0, 3, 4, 5, 6}).file()},
      {"playModeStats absent", [](AppStats& s) { s.playModeStats.reset(); }, Parts({3, 0, 4, 5, 6}).file()},
      {"BetRamp absent", [](AppStats& s) { s.CCTrainingSetupOptions->BetRamp.reset(); },
       Parts({3, 4, 5, 0, 6}).file()},
  };
  for (const Case& c : cases) {
    AppStats stats = fixtures::firstStartStats();
    c.change(stats);
    const Bytes got = SaveFileCodec::encode(stats);
    EXPECT_EQ(got, c.expected) << c.what << ": " << firstDifference(got, c.expected);
  }
}

TEST(SaveFileCodecTest, AWrittenRecordReadsBackTheSame) {
  struct Case {
    const char* what;
    AppStats stats;
  };
  std::vector<Case> cases = {
      {"first start", fixtures::firstStartStats()},
      {"every member set", fixtures::everyFieldSet()},
      {"a new record: everything zero or absent", AppStats{}},
  };
  // Each case starts from a fresh full record, so one change cannot carry over into the next case.
  auto add = [&](const char* what, auto change) {
    AppStats s = fixtures::everyFieldSet();
    change(s);
    cases.push_back({what, s});
  };
  add("empty GameSpeed", [](AppStats& s) { s.GameSpeed = ""; });
  add("GameSpeed of 300 bytes in UTF-8", [](AppStats& s) {
    s.GameSpeed.emplace();
    // 100 times 3 bytes makes 300, more than the 127 that one length byte can hold, so the length
    // itself takes two bytes.
    for (int i = 0; i < 100; ++i) s.GameSpeed->append("\xE2\x82\xAC");  // the euro sign
  });
  add("set-up without ramps", [](AppStats& s) {
    s.CCTrainingSetupOptions->BetRamp.reset();
    s.CCTrainingSetupOptions->BetRampMultiplier.reset();
  });
  add("ramps of 0 and 3 entries", [](AppStats& s) {
    // An empty ramp has a value and must come back as an empty array, unlike the absent ramps of
    // the case before.
    s.CCTrainingSetupOptions->BetRamp = std::vector<int>{};
    s.CCTrainingSetupOptions->BetRampMultiplier = std::vector<int>{1, -2, 3};
  });
  add("set-up of all zeros",
      [](AppStats& s) { s.CCTrainingSetupOptions = CCTrainingSetupOptions::zeroed(); });
  add("both nested records absent", [](AppStats& s) {
    s.playModeStats.reset();
    s.CCTrainingSetupOptions.reset();
  });

  for (const Case& c : cases) {
    const Bytes bytes = SaveFileCodec::encode(c.stats);
    const SaveFileCodec::Decoded read = SaveFileCodec::decode(bytes);
    // Has to stop the test, not just record a failure, because the next lines dereference `stats`.
    ASSERT_TRUE(read) << c.what << ": " << read.failure;
    EXPECT_TRUE(*read.stats == c.stats) << c.what;
    // Equal bytes also show what == cannot: the sign of a zero.
    EXPECT_EQ(SaveFileCodec::encode(*read.stats), bytes) << c.what;
  }
}

TEST(SaveFileCodecTest, FloatsAndDoublesKeepEveryBit) {
  AppStats s = fixtures::everyFieldSet();
  // The quiet bit is clear, and on common processors a trip through double would set it and give
  // 0x7FE12345. The codec has to move the bits as they are instead of converting the number.
  s.appVersion = std::bit_cast<float>(0x7FA12345u);  // a NaN with a payload
  s.currentChipStack = -0.0f;
  s.playModeStats->highestBetPlaced = std::numeric_limits<float>::denorm_min();
  s.playModeStats->highestBankroll = std::bit_cast<double>(0xFFF0000000000001ull);  // negative NaN
  s.playModeStats->totalSecondsPlayed = -std::numeric_limits<double>::infinity();
  // One step above 0.86f, a difference that rounding to a few decimals would lose.
  s.CCTrainingSetupOptions->maxPen = std::nextafter(0.86f, 1.0f);

  const SaveFileCodec::Decoded read = SaveFileCodec::decode(SaveFileCodec::encode(s));
  ASSERT_TRUE(read) << read.failure;
  const AppStats& r = *read.stats;
  // Compared as integers, because a NaN is unequal even to itself and -0.0f equals 0.0f.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(r.appVersion), 0x7FA12345u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(r.currentChipStack), 0x80000000u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(r.playModeStats->highestBetPlaced), 1u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(r.playModeStats->highestBankroll), 0xFFF0000000000001ull);
  EXPECT_EQ(r.playModeStats->totalSecondsPlayed, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(r.CCTrainingSetupOptions->maxPen, std::nextafter(0.86f, 1.0f));
  EXPECT_EQ(r.CCTrainingSetupOptions->BetRamp, s.CCTrainingSetupOptions->BetRamp);
}

// Removes the members whose names start with one of the prefixes.
void drop(std::vector<Member>& members, std::initializer_list<std::string_view> prefixes) {
  // Matching by prefix lets one word take a whole group: "KeepingCount_" removes six members, and
  // "BetRamp" removes BetRampMultiplier as well.
  std::erase_if(members, [&](const Member& m) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::string_view p) { return m.name.starts_with(p); });
  });
}

// Members no record of the app has, of every kind a class record can carry. The objects they hold
// take the ids from `id` to `id` + 4; "friend" refers to a record written elsewhere, under id + 1.
std::vector<Member> strangers(std::int32_t id) {
  Bytes decimal, systemType, friendType;
  nrbf::putText(decimal, "12.50");
  nrbf::putText(systemType, "System.Object");
  nrbf::putText(friendType, "Friend");
  // The class name is followed by the id of its library, so a file with these members needs a
  // library under id 2, as Parts writes it.
  nrbf::put32(friendType, 2);
  Bytes doubles{0x0F};  // an array of two doubles
  nrbf::put32(doubles, static_cast<std::uint32_t>(id + 3));
  nrbf::put32(doubles, 2);
  nrbf::put8(doubles, 6);
  nrbf::put64(doubles, std::bit_cast<std::uint64_t>(1.5));
  nrbf::put64(doubles, std::bit_cast<std::uint64_t>(-2.5));
  Bytes chars{0x0F};  // three characters of one, two and four bytes
  nrbf::put32(chars, static_cast<std::uint32_t>(id + 4));
  nrbf::put32(chars, 3);
  // The count is of characters, not bytes: these three take 1 + 2 + 4 = 7 bytes, so a reader that
  // skipped three would go on reading from the middle of the array.
  chars.insert(chars.end(), {3, 'a', 0xC3, 0xA9, 0xF0, 0x9F, 0x82, 0xA1});
  // For an `id` of 100 the nickname is 100, the friend referred to 101, the inline friend 102, the
  // doubles 103 and the letters 104. The caller must add the record for 101, since a reference
  // without its object makes the file unreadable.
  return {
      int32("handsInTheLastShoe", 7),
      boolean("likesInsurance", true),
      float64("averageBet", 12.5),
      nrbf::primitive("lastPlayed", 13, Bytes(8, 0x11)),  // DateTime
      nrbf::primitive("longCounter", 9, Bytes(8, 0xFF)),
      nrbf::primitive("smallCounter", 7, {0x01, 0x02}),
      nrbf::primitive("initial", 3, {0xE2, 0x82, 0xAC}),
      nrbf::primitive("price", 5, decimal),
      nrbf::string("nickname", id, "Ace"),
      nrbf::nullString("motto"),
      classRef("friend", "Friend", id + 1),
      {"inlineFriend", 4, friendType, Builder::classBytes(id + 2, "Friend", {int32("age", 40)})},
      {"anything", 2, {}, nrbf::kNull},
      {"systemThing", 3, systemType, nrbf::kNull},
      {"pastScores", 7, {6}, doubles},
      {"letters", 7, {3}, chars},
      {"names", 6, {}, nrbf::kNull},
      {"things", 5, {}, nrbf::kNull},
  };
}

// The known members with strangers before them, in their middle and after them.
std::vector<Member> mixedWith(const std::vector<Member>& known, const std::vector<Member>& extra) {
  // For the root, with 27 known members and 18 strangers, the result is 6 strangers, 13 known, 6
  // strangers, the other 14 known and the last 6 strangers. What the divisions round off is not
  // lost, as the last pieces run to the end.
  const auto third = static_cast<std::ptrdiff_t>(extra.size() / 3);
  const auto half = static_cast<std::ptrdiff_t>(known.size() / 2);
  std::vector<Member> out(extra.begin(), extra.begin() + third);
  out.insert(out.end(), known.begin(), known.begin() + half);
  out.insert(out.end(), extra.begin() + third, extra.begin() + 2 * third);
  out.insert(out.end(), known.begin() + half, known.end());
  out.insert(out.end(), extra.begin() + 2 * third, extra.end());
  return out;
}

TEST(SaveFileCodecTest, ReaderTakesMembersByNameAndPassesOverTheRest) {
  const AppStats firstStart = fixtures::firstStartStats();
  struct Case {
    const char* what;
    Bytes file;
    AppStats expected;
  };
  std::vector<Case> cases;
  // `change` states how the result differs from the first-start record; without it the file must
  // read as exactly that record.
  auto add = [&](const char* what, Bytes file, const std::function<void(AppStats&)>& change = {}) {
    AppStats expected = firstStart;
    if (change) change(expected);
    cases.push_back({what, std::move(file), expected});
  };

  add("the file as the app writes it", Parts().file());
  {
    Parts p;
    // The bases lie ten apart so that the five ids each set takes do not meet those of another set
    // or the file's own 1 to 7.
    p.root = mixedWith(p.root, strangers(100));
    p.stats = mixedWith(p.stats, strangers(110));
    p.setup = mixedWith(p.setup, strangers(120));
    for (std::int32_t id : {101, 111, 121}) {
      const Bytes friendRecord = Builder::classBytes(id, "Friend", {boolean("old", true)});
      p.extraRecords.insert(p.extraRecords.end(), friendRecord.begin(), friendRecord.end());
    }
    add("unknown members of every kind at the start, middle and end of each record", p.file());
  }
  {
    Parts p;
    // A Member carries its own type and value, so reversing the list moves declarations and values
    // together and the file stays well formed.
    std::reverse(p.root.begin(), p.root.end());
    std::reverse(p.stats.begin(), p.stats.end());
    std::reverse(p.setup.begin(), p.setup.end());
    add("members in reverse order", p.file());
  }
  {
    Parts p;
    drop(p.root, {"KeepingCount_", "BSStandard_"});
    add("no KeepingCount_ or BSStandard_ members: zero and false, not the defaults", p.file(),
        [](AppStats& s) {
          // Only members that are not already zero or false at first start need changing;
          // BSStandard_LS and the two rounding settings are.
          s.KeepingCount_speed = s.KeepingCount_hands = s.KeepingCount_pause = 0;
          s.KeepingCount_askTC = false;
          s.BSStandard_MultiDeck = s.BSStandard_H17 = s.BSStandard_DAS = false;
        });
  }
  {
    Parts p;
    // The record stays, with no members at all. The expected statistics need no change because the
    // first-start figures are all zero.
    p.stats.clear();
    // Arrays 6 and 7 remain in the file with nothing referring to them, which the reader has to
    // allow.
    drop(p.setup, {"shoeSize", "H17", "minPen", "BetRamp"});
    add("nested records lacking members", p.file(), [](AppStats& s) {
      s.CCTrainingSetupOptions->shoeSize = 0;
      s.CCTrainingSetupOptions->H17 = false;
      s.CCTrainingSetupOptions->minPen = 0;
      s.CCTrainingSetupOptions->BetRamp.reset();
      s.CCTrainingSetupOptions->BetRampMultiplier.reset();
    });
  }
  {
    Parts p;
    drop(p.root, {"GameSpeed", "playModeStats", "CCTrainingSetupOptions", "appVersion"});
    add("no string and no nested records: absent",
        Builder().header().library(2, "x").classRecord(1, "AppStats", p.root).end().bytes(), [](AppStats& s) {
          s.appVersion = 0;
          s.GameSpeed.reset();
          s.playModeStats.reset();
          s.CCTrainingSetupOptions.reset();
        });
  }
  {
    // The root last, its string and nested records before it, the arrays after it.
    Parts p;
    // Normally the string stands inside the member; here the member only points to it, so that
    // record 3 can come before the root. The set-up in turn points to arrays written after the
    // root, so a reader can settle references only once it has seen the records on both sides.
    member(p.root, "GameSpeed").value = nrbf::reference(3);
    add("references backwards and forwards, the root not first",
        Builder()
            .header(1)
            .library(2, "another library name")
            .classRecord(5, "CCTrainingSetupOptions", p.setup)
            .string(3, "Normal")
            .classRecord(4, "PlayModeStats", p.stats)
            .classRecord(1, "AppStats", p.root)
            .intArray(7, kMultiplier)
            .intArray(6, kRamp)
            .end()
            .bytes());
  }
  {
    // Nested records and arrays standing in place of their references.
    Parts p;
    // The order matters: classBytes() turns p.setup into bytes further down, and a ramp put in
    // after that would not reach the file.
    member(p.setup, "BetRamp").value = Builder::intArrayBytes(6, kRamp);
    member(p.setup, "BetRampMultiplier").value = Builder::intArrayBytes(7, kMultiplier);
    member(p.root, "playModeStats").value = Builder::classBytes(4, "PlayModeStats", p.stats);
    // The record names library 3 as its own, so that library has to come just before it, inside
    // the member's value.
    member(p.root, "CCTrainingSetupOptions").value =
        Builder()
            .library(3, "lib3")
            .raw(Builder::classBytes(5, "CCTrainingSetupOptions", p.setup, 3))
            .bytes();
    add("records inline, one after a library of its own",
        Builder().header().library(2, "lib").classRecord(1, "AppStats", p.root).end().bytes());
  }
  {
    // A whole second file with other figures follows, so a reader that went on past the first
    // MessageEnd would give a different result.
    Bytes file = Parts().file();
    const Bytes other = SaveFileCodec::encode(fixtures::everyFieldSet());
    file.insert(file.end(), other.begin(), other.end());
    file.insert(file.end(), {0xFF, 0x07, 0x00});
    add("bytes after MessageEnd", file);
  }
  {
    Parts p;
    member(p.root, "AutoBet").value = {0x02};
    member(p.setup, "H17").value = {0xFF};
    add("any non-zero byte is true", p.file());
  }
  {
    Parts p;
    member(p.root, "appVersion") = single("appVersion", 1.1f);
    Bytes file = Builder()
                     .header(9)
                     .library(2, "x")
                     .classRecord(9, "AppStats", p.root)
                     .classRecord(4, "PlayModeStats", p.stats)
                     .classRecord(5, "CCTrainingSetupOptions", p.setup)
                     .intArray(6, {-5, 0, 7})
                     .intArray(7, {})
                     .end()
                     .bytes();
    add("the root under the header's id; ramps of 3 and 0 entries", file, [](AppStats& s) {
      // Built with root id 9 in the header, so the reader has to look up the id the header gives
      // and cannot assume 1.
      s.appVersion = 1.1f;
      s.CCTrainingSetupOptions->BetRamp = std::vector<int>{-5, 0, 7};
      s.CCTrainingSetupOptions->BetRampMultiplier = std::vector<int>{};
    });
  }

  for (const Case& c : cases) {
    const SaveFileCodec::Decoded read = SaveFileCodec::decode(c.file);
    ASSERT_TRUE(read) << c.what << ": " << read.failure;
    EXPECT_TRUE(*read.stats == c.expected) << c.what;
  }
}

TEST(SaveFileCodecTest, EveryCutOfAGoodFileIsUnreadable) {
  const Bytes file = SaveFileCodec::encode(fixtures::everyFieldSet());
  // Runs from no bytes at all to one byte short. That last cut loses only MessageEnd, so a file
  // counts as read only if that record is there, even when the data before it is complete.
  for (std::size_t n = 0; n < file.size(); ++n) {
    const SaveFileCodec::Decoded read = SaveFileCodec::decode(std::span(file).first(n));
    EXPECT_FALSE(read) << "the first " << n << " bytes";
    EXPECT_FALSE(read.failure.empty()) << n;
  }
}

// A class record for the root with hand-written bytes after its name.
Bytes rootRecordWith(const Bytes& afterName) {
  // `afterName` starts with the member count, and nothing in it is checked. A case can thus state
  // a count or a length that no data backs up.
  Bytes b{0x05, 0x01, 0, 0, 0};
  nrbf::putText(b, "AppStats");
  b.insert(b.end(), afterName.begin(), afterName.end());
  return b;
}

// A file of the header, a library and `records`, then MessageEnd and some padding, so that a
// length that overruns the records does not simply run into the end of the input.
Bytes fileOf(const Bytes& records) {
  Bytes b = Builder().header().library(2, "lib").raw(records).end().bytes();
  b.insert(b.end(), 64, 0);
  return b;
}

// Built from the inside out: a depth of n gives n + 1 records, the outermost with id 1000 and the
// innermost with 1000 + n. The ids all differ, so the nesting is the only thing wrong with the
// file.
Bytes nestedInline(int depth) {
  Bytes inner = Builder::classBytes(1000 + depth, "Deep", {});
  for (int d = depth - 1; d >= 0; --d) {
    inner = Builder::classBytes(1000 + d, "Deep", {{"next", 2, {}, inner}});
  }
  return inner;
}

// An unreadable file has to come back as a false Decoded with a reason; an exception would fail
// the test too. Each case is meant to have one thing wrong, so that its refusal shows the rule it
// names.
TEST(SaveFileCodecTest, DamagedOrHostileFilesAreUnreadable) {
  struct Case {
    const char* what;
    Bytes file;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"no header first", Builder().library(2, "lib").header().classRecord(1, "AppStats", {}).end().bytes()},
      {"a format version other than 1.0",
       Builder().header(1, 1, 1).library(2, "lib").classRecord(1, "AppStats", {}).end().bytes()},
      {"a second header", fileOf(Builder().classRecord(1, "AppStats", {}).header().bytes())},
  };
  auto add = [&](const char* what, Bytes file) { cases.push_back({what, std::move(file)}); };
  // Starts from a whole first-start file, so what the change breaks is the only reason left to
  // refuse it.
  auto changed = [](const std::function<void(Parts&)>& change) {
    Parts p;
    change(p);
    return p.file();
  };

  {
    Parts p;
    Bytes file = p.file();
    // The id takes four bytes, low byte first, so for ids below 256 changing this byte is enough.
    // add() takes the file by value, and the first case keeps its 4 when the byte becomes 99.
    file[1] = 4;  // the header's root id
    add("the root id names the PlayModeStats record", file);
    file[1] = 99;
    add("the root id names no object", file);
  }
  add("the root is of another class",
      Builder().header().library(2, "lib").classRecord(1, "AppStatz", {}).end().bytes());
  add("the root is a string", Builder().header().library(2, "lib").string(1, "AppStats").end().bytes());
  add("playModeStats refers to the set-up record",
      changed([](Parts& p) { member(p.root, "playModeStats").value = nrbf::reference(5); }));
  add("CCTrainingSetupOptions refers to the string",
      changed([](Parts& p) { member(p.root, "CCTrainingSetupOptions").value = nrbf::reference(3); }));
  add("GameSpeed refers to an array",
      changed([](Parts& p) { member(p.root, "GameSpeed").value = nrbf::reference(6); }));
  add("BetRamp refers to a class record",
      changed([](Parts& p) { member(p.setup, "BetRamp").value = nrbf::reference(4); }));
  // Array 50 is itself well formed, one double of eight bytes, so only its element type can be the
  // reason for refusal.
  add("BetRamp refers to an array of doubles", changed([](Parts& p) {
        member(p.setup, "BetRamp").value = nrbf::reference(50);
        p.extraRecords = {0x0F, 50, 0, 0, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0};
      }));
  add("a reference to an object not in the file",
      changed([](Parts& p) { member(p.root, "playModeStats").value = nrbf::reference(42); }));
  // Id 2 is in the file, but it belongs to the library, which is not an object a member can refer
  // to. The member is renamed too, so the rule holds for a name the reader does not know.
  add("a reference to the library",
      changed([](Parts& p) { member(p.stats, "totalWagered") = classRef("x", "X", 2); }));
  // Passing over an unknown member does not excuse its reference: the object still has to be in
  // the file.
  add("a stranger's reference to an object not in the file",
      changed([](Parts& p) { p.stats.push_back(classRef("friend", "Friend", 77)); }));
  // Id 4 already belongs to the PlayModeStats record.
  add("two objects under one id", changed([](Parts& p) { p.extraRecords = Builder::intArrayBytes(4, {1}); }));
  // A known member must have exactly the type the app writes; a number of another width is
  // refused, not converted.
  add("appVersion stored as a double",
      changed([](Parts& p) { member(p.root, "appVersion") = float64("appVersion", 1.3); }));
  add("TableImg stored as a 64-bit integer",
      changed([](Parts& p) { member(p.root, "TableImg") = nrbf::primitive("TableImg", 9, Bytes(8, 0)); }));
  // Only the declaration is wrong; the reference still leads to an array of ints, so declared
  // types are checked as well as the objects found.
  add("BetRamp declared as an array of bytes",
      changed([](Parts& p) { member(p.setup, "BetRamp").typeInfo = {2}; }));
  add("GameSpeed declared as an object",
      changed([](Parts& p) { member(p.root, "GameSpeed").binaryType = 2; }));
  add("a class record whose library is not in the file",
      changed([](Parts& p) { p.extraRecords = Builder::classBytes(60, "Friend", {}, 9); }));
  add("a record type the save file never uses (ClassWithId)",
      changed([](Parts& p) { p.extraRecords = {0x01, 60, 0, 0, 0, 1, 0, 0, 0}; }));
  add("a run of nulls as a member value", changed([](Parts& p) {
        member(p.root, "GameSpeed").value = {0x0D, 0x01};
      }));
  add("an unknown record type", changed([](Parts& p) { p.extraRecords = {0xFF}; }));
  // A reference has meaning only as the value of a member, so it is refused among the records even
  // though object 4 exists.
  add("a member reference standing alone", changed([](Parts& p) { p.extraRecords = nrbf::reference(4); }));
  add("an unknown member type", changed([](Parts& p) { p.stats.push_back({"odd", 8, {}, {}}); }));
  add("a primitive member of type Null",
      changed([](Parts& p) { p.stats.push_back(nrbf::primitive("odd", 17, {})); }));
  add("a primitive member of type String",
      changed([](Parts& p) { p.stats.push_back(nrbf::primitive("odd", 18, {})); }));
  add("a character that is no UTF-8 lead byte",
      changed([](Parts& p) { p.stats.push_back(nrbf::primitive("odd", 3, {0x80})); }));
  // The member is one the reader would pass over, which shows that the nesting limit covers
  // skipped data as well.
  add("inline records nested too deeply", changed([](Parts& p) {
        p.stats.push_back({"deep", 2, {}, nestedInline(SaveFileCodec::kMaxNesting + 1)});
      }));

  // Lengths and counts that the bytes left cannot hold.
  add("a member count of 2^31 - 1", fileOf(rootRecordWith({0xFF, 0xFF, 0xFF, 0x7F})));
  add("a negative member count", fileOf(rootRecordWith({0xFF, 0xFF, 0xFF, 0xFF})));
  add("a member name 2^31 - 1 bytes long",
      fileOf(rootRecordWith({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07})));
  // Each length byte carries seven bits, and its high bit says that another follows. Five bytes
  // are enough for 31 bits, but here the fifth still announces a sixth.
  add("a string length of six bytes",
      fileOf(rootRecordWith({1, 0, 0, 0, 0x81, 0x80, 0x80, 0x80, 0x80, 0x00})));
  // The fifth byte adds 8 * 2^28 = 2^31, one more than the largest length. The case of 2^31 - 1
  // above ends in 7 and is the largest that can be written.
  add("a string length over 31 bits", fileOf(rootRecordWith({1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x08})));
  // At four bytes an entry this is 2^32 bytes, which a 32-bit product would turn into 0, so the
  // array would seem to fit.
  add("an array of 2^30 entries", fileOf({0x0F, 9, 0, 0, 0, 0, 0, 0, 0x40, 8}));
  // Characters vary in size, so all that can be said beforehand is that each takes at least one
  // byte.
  add("an array of 2^31 - 1 characters", fileOf({0x0F, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 3}));
  add("an array of negative length", fileOf({0x0F, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 8}));
  // The count is 0, so no entry would ever be read; the type has to be refused for itself.
  add("an array of an unknown primitive type", fileOf({0x0F, 9, 0, 0, 0, 0, 0, 0, 0, 18}));
  // The two length bytes give 127 + 128 = 255, while only MessageEnd and the 64 bytes of padding
  // follow.
  add("a library name longer than the file", fileOf({0x0C, 3, 0, 0, 0, 0xFF, 0x01}));

  for (const Case& c : cases) {
    const SaveFileCodec::Decoded read = SaveFileCodec::decode(c.file);
    EXPECT_FALSE(read) << c.what;
    EXPECT_FALSE(read.failure.empty()) << c.what;
  }
}

}  // namespace
