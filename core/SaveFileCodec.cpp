/*
 * Turns an AppStats into the bytes of a save file and back: a header, a library record, then
 * numbered object records up to an end mark. The forEachField lists drive both directions;
 * FileWriter takes names, types and values from them in order, while FileReader matches members by
 * name. Writing puts nested records and arrays after the record that refers to them. Reading
 * therefore collects all objects by id first, checks that the references resolve, and only then
 * fills the result from the root. A fault in the file is thrown as Unreadable, which decode turns
 * into a failure text.
 */
#include "core/SaveFileCodec.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <deque>
#include <limits>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <variant>

// The bit casts in value and set need these sizes, and the file holds floating-point numbers as
// their IEEE bit patterns.
static_assert(sizeof(int) == 4 && sizeof(float) == 4 && sizeof(double) == 8);
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

namespace {

// The byte that opens a record. A null or a member reference is accepted only in a member's place,
// not between top-level records.
enum RecordType : std::uint8_t {
  kSerializationHeader = 0x00,
  kClassWithMembersAndTypes = 0x05,
  kBinaryObjectString = 0x06,
  kMemberReference = 0x09,
  kObjectNull = 0x0A,
  kMessageEnd = 0x0B,
  kBinaryLibrary = 0x0C,
  kArraySinglePrimitive = 0x0F,
};

// How a class record declares a member. The writer uses four of these; the reader knows the rest
// so that it can step over members it has no field for. Its range check relies on kPrimitiveArray
// being the highest.
enum BinaryType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  kPrimitiveArray = 7,
};

// The type byte of a primitive member or of an array's elements. kNoPrimitive stands for "no such
// byte" in memory, and primitiveType refuses it when it comes from a file.
enum PrimitiveType : std::uint8_t {
  kNoPrimitive = 0,
  kBoolean = 1,
  kByte = 2,
  kChar = 3,
  kDecimal = 5,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSByte = 10,
  kSingle = 11,
  kTimeSpan = 12,
  kDateTime = 13,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16,
};

// The root and the library take ids 1 and 2, so the writer numbers further objects from 3.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

// Lets one field list accept a const record for writing and a mutable one for reading.
template <class S, class R>
concept RecordOf = std::same_as<std::remove_const_t<S>, R>;

// The members of each record in the order the file carries them; writing and reading both walk
// these lists, so a member's name and type live in one place.
template <RecordOf<AppStats> S, class Visit>
void forEachField(S& s, Visit&& visit) {
  // The quoted name is what ties a field to existing files: after a rename, bind passes over the
  // old member and the field keeps its starting value. The order matters only for the bytes
  // written.
  visit("appVersion", s.appVersion);
  visit("currentChipStack", s.currentChipStack);
  visit("totalSimulations", s.totalSimulations);
  visit("totalAppLaunches", s.totalAppLaunches);
  visit("totalGameLaunches", s.totalGameLaunches);
  visit("adsForChips", s.adsForChips);
  visit("AutoBet", s.AutoBet);
  visit("AskInsurance", s.AskInsurance);
  visit("HandTotalsDisplay", s.HandTotalsDisplay);
  visit("GameSpeed", s.GameSpeed);
  visit("GameSound", s.GameSound);
  visit("ShowDiscardSize", s.ShowDiscardSize);
  visit("TableImg", s.TableImg);
  visit("useGestures", s.useGestures);
  visit("BSGamePlayBestStreak", s.BSGamePlayBestStreak);
  visit("playModeStats", s.playModeStats);
  visit("CCTrainingSetupOptions", s.CCTrainingSetupOptions);
  visit("KeepingCount_speed", s.KeepingCount_speed);
  visit("KeepingCount_hands", s.KeepingCount_hands);
  visit("KeepingCount_pause", s.KeepingCount_pause);
  visit("KeepingCount_askTC", s.KeepingCount_askTC);
  visit("KeepingCount_decksRound", s.KeepingCount_decksRound);
  visit("KeepingCount_trueRound", s.KeepingCount_trueRound);
  visit("BSStandard_MultiDeck", s.BSStandard_MultiDeck);
  visit("BSStandard_H17", s.BSStandard_H17);
  visit("BSStandard_DAS", s.BSStandard_DAS);
  visit("BSStandard_LS", s.BSStandard_LS);
}

template <RecordOf<PlayModeStats> S, class Visit>
void forEachField(S& s, Visit&& visit) {
  visit("totalInitialHandsPlayed", s.totalInitialHandsPlayed);
  visit("totalHandsPlayed", s.totalHandsPlayed);
  visit("totalRoundsPlayed", s.totalRoundsPlayed);
  visit("totalRoundsSatOut", s.totalRoundsSatOut);
  visit("totalShoesStarted", s.totalShoesStarted);
  visit("totalShoesFinished", s.totalShoesFinished);
  visit("totalNumSessions", s.totalNumSessions);
  visit("totalWagered", s.totalWagered);
  visit("totalInitialWagered", s.totalInitialWagered);
  visit("totalWagersWon", s.totalWagersWon);
  visit("totalWagersLost", s.totalWagersLost);
  visit("totalChipsFromAds", s.totalChipsFromAds);
  visit("totalHandsWon", s.totalHandsWon);
  visit("totalHandsLost", s.totalHandsLost);
  visit("totalHandsPush", s.totalHandsPush);
  visit("totalHandsSurrender", s.totalHandsSurrender);
  visit("totalDouble", s.totalDouble);
  visit("totalDoubleWon", s.totalDoubleWon);
  visit("totalDoubleLost", s.totalDoubleLost);
  visit("totalDoublePush", s.totalDoublePush);
  visit("totalInsuranceTaken", s.totalInsuranceTaken);
  visit("totalInsuranceWon", s.totalInsuranceWon);
  visit("highestBankroll", s.highestBankroll);
  // A float between doubles. Changing the field's type would make bind refuse files that hold the
  // old one.
  visit("highestBetPlaced", s.highestBetPlaced);
  visit("totalBlackjacks", s.totalBlackjacks);
  visit("totalBlackjackPush", s.totalBlackjackPush);
  visit("totalDealerBlackjack", s.totalDealerBlackjack);
  visit("totalBust", s.totalBust);
  visit("totalDealerBust", s.totalDealerBust);
  visit("totalSplits", s.totalSplits);
  visit("totalSplitsOnce", s.totalSplitsOnce);
  visit("totalSplitsTwice", s.totalSplitsTwice);
  visit("totalSplitsThree", s.totalSplitsThree);
  visit("totalSecondsPlayed", s.totalSecondsPlayed);
  visit("bot_ploppyHandsPlayed", s.bot_ploppyHandsPlayed);
  visit("bot_BSHandsPlayed", s.bot_BSHandsPlayed);
  visit("bot_CCHandsPlayed", s.bot_CCHandsPlayed);
  visit("bot_ploppyWonLoss", s.bot_ploppyWonLoss);
  visit("bot_BSWonLoss", s.bot_BSWonLoss);
  visit("bot_CCWonLoss", s.bot_CCWonLoss);
  visit("bot_ploppyTotalWager", s.bot_ploppyTotalWager);
  visit("bot_BSTotalWager", s.bot_BSTotalWager);
  visit("bot_CCTotalWager", s.bot_CCTotalWager);
}

template <RecordOf<CCTrainingSetupOptions> S, class Visit>
void forEachField(S& s, Visit&& visit) {
  visit("shoeSize", s.shoeSize);
  visit("H17", s.H17);
  visit("DAS", s.DAS);
  visit("Surrender", s.Surrender);
  visit("RSA", s.RSA);
  visit("minPen", s.minPen);
  visit("maxPen", s.maxPen);
  visit("startingBankroll", s.startingBankroll);
  visit("betUnit", s.betUnit);
  visit("BetRamp", s.BetRamp);
  visit("BetRampMultiplier", s.BetRampMultiplier);
}

// A record type needs its own specialization below, since this name is written into its class
// record and compared again when a file is read.
template <class R>
constexpr std::string_view kClassName = "";
template <>
constexpr std::string_view kClassName<AppStats> = "AppStats";
template <>
constexpr std::string_view kClassName<PlayModeStats> = "PlayModeStats";
template <>
constexpr std::string_view kClassName<CCTrainingSetupOptions> = "CCTrainingSetupOptions";

using IntArray = std::vector<int>;

// How a field's type is declared in a class record.
struct MemberType {
  BinaryType binary;
  // The value's own type for kPrimitive, the element type for kPrimitiveArray.
  PrimitiveType primitive = kNoPrimitive;
  // Set for kClass alone.
  std::string_view className = {};
};

// The argument only selects the overload and its value is not looked at: an int field, for
// instance, is declared as kPrimitive with kInt32.
constexpr MemberType memberType(const bool&) { return {kPrimitive, kBoolean}; }
constexpr MemberType memberType(const int&) { return {kPrimitive, kInt32}; }
constexpr MemberType memberType(const float&) { return {kPrimitive, kSingle}; }
constexpr MemberType memberType(const double&) { return {kPrimitive, kDouble}; }
constexpr MemberType memberType(const std::optional<std::string>&) { return {kString}; }
constexpr MemberType memberType(const std::optional<IntArray>&) { return {kPrimitiveArray, kInt32}; }
// For an optional string or int array the plain overloads above win, so this one is left with the
// nested records.
template <class R>
constexpr MemberType memberType(const std::optional<R>&) {
  return {kClass, kNoPrimitive, kClassName<R>};
}

// ---------------------------------------------------------------------------------------------
// Writing

class Writer {
 public:
  std::vector<std::uint8_t> bytes;

  void u8(std::uint8_t v) { bytes.push_back(v); }
  // Lowest byte first whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void u64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // The length in bytes comes first, in groups of 7 bits from the low end, with the high bit set
  // on all groups but the last. A length of 300 gives AC 02; one below 128 takes a single byte.
  void text(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    for (; n >= 0x80; n >>= 7) u8(static_cast<std::uint8_t>(n | 0x80));
    u8(static_cast<std::uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
};

// Writes the records in id order: each string takes the next id in place, each nested record or
// array takes the next id and waits in the queue until the record that met it is done.
class FileWriter {
 public:
  // Good for one call per writer: the bytes are moved out at the end and the ids are not started
  // again.
  std::vector<std::uint8_t> write(const AppStats& stats) {
    out_.u8(kSerializationHeader);
    out_.i32(kRootId);
    // The reader skips this number as the header id and requires the next two to be 1 and 0.
    out_.i32(-1);
    out_.i32(1);
    out_.i32(0);
    // The library has to come before the root, because the reader refuses a class record whose
    // library id it has not met yet.
    out_.u8(kBinaryLibrary);
    out_.i32(kLibraryId);
    out_.text(SaveFileCodec::kLibraryName);
    classRecord(kRootId, stats);
    // Runs until nothing is left, since a record written here can queue more. With both nested
    // records and both ramps present and no strings, playModeStats is 3, CCTrainingSetupOptions 4,
    // and the ramps become 5 and 6 while record 4 is written.
    while (!queue_.empty()) {
      // Copied out, because the pop destroys the queue's own element.
      auto [id, object] = queue_.front();
      queue_.pop_front();
      std::visit(
          [&, id = id](const auto* record) {
            // Has to be decided at compile time: an int array has no field list, so classRecord
            // would not compile for it.
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*record)>, IntArray>) {
              arrayRecord(id, *record);
            } else {
              classRecord(id, *record);
            }
          },
          object);
    }
    out_.u8(kMessageEnd);
    return std::move(out_.bytes);
  }

 private:
  using Queued = std::variant<const PlayModeStats*, const CCTrainingSetupOptions*, const IntArray*>;

  // Writes the type byte, id, class name and member count, then all names, all type bytes, all
  // extra type data, the library id and last all values. Each part is a separate pass over the
  // same field list, which keeps the n-th entries of the parts together.
  template <class R>
  void classRecord(std::int32_t id, const R& record) {
    out_.u8(kClassWithMembersAndTypes);
    out_.i32(id);
    out_.text(kClassName<R>);
    // Counted from the list, so a field added there needs no change here.
    std::int32_t count = 0;
    forEachField(record, [&](std::string_view, const auto&) { ++count; });
    out_.i32(count);
    forEachField(record, [&](std::string_view name, const auto&) { out_.text(name); });
    forEachField(record, [&](std::string_view, const auto& f) { out_.u8(memberType(f).binary); });
    forEachField(record, [&](std::string_view, const auto& f) {
      const MemberType type = memberType(f);
      // A nested record adds its class name and library id, a primitive or an int array one type
      // byte, a string nothing. FileReader::classRecord must consume exactly the same.
      if (type.binary == kClass) {
        out_.text(type.className);
        out_.i32(kLibraryId);
      } else if (type.primitive != kNoPrimitive) {
        out_.u8(type.primitive);
      }
    });
    out_.i32(kLibraryId);
    forEachField(record, [&](std::string_view, const auto& f) { value(f); });
  }

  void arrayRecord(std::int32_t id, const IntArray& values) {
    out_.u8(kArraySinglePrimitive);
    out_.i32(id);
    out_.i32(static_cast<std::int32_t>(values.size()));
    out_.u8(kInt32);
    for (int v : values) out_.i32(v);
  }

  void value(bool v) { out_.u8(v ? 1 : 0); }
  void value(int v) { out_.i32(v); }
  void value(float v) { out_.u32(std::bit_cast<std::uint32_t>(v)); }
  void value(double v) { out_.u64(std::bit_cast<std::uint64_t>(v)); }
  // A string is written whole in its member's place. An empty one still gets a record and an id,
  // so it stays distinct from an absent one, which is a null without an id.
  void value(const std::optional<std::string>& v) {
    if (!v) return out_.u8(kObjectNull);
    out_.u8(kBinaryObjectString);
    out_.i32(nextId_++);
    out_.text(*v);
  }
  // Puts down only a reference; the object itself follows when write reaches it in the queue. The
  // queue holds a pointer into the caller's stats, which must stay alive and unchanged until write
  // returns.
  template <class T>
  void value(const std::optional<T>& v) {
    if (!v) return out_.u8(kObjectNull);
    out_.u8(kMemberReference);
    out_.i32(nextId_);
    // The same id as in the reference just written; it is used up only here.
    queue_.emplace_back(nextId_++, &*v);
  }

  Writer out_;
  std::int32_t nextId_ = kLibraryId + 1;
  std::deque<std::pair<std::int32_t, Queued>> queue_;
};

// ---------------------------------------------------------------------------------------------
// Reading

struct Unreadable {
  std::string why;
};

// Abandons the whole read from any depth. Unreadable does not derive from std::exception, so a
// handler for that type would not catch it; decode catches it by its own type.
[[noreturn]] void fail(std::string why) { throw Unreadable{std::move(why)}; }

// Bytes of the untrusted file; every read is checked against what is left.
class Reader {
 public:
  // Only views the bytes. The names and texts handed out point into them, so the buffer must
  // outlive the reading.
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  [[nodiscard]] std::size_t position() const { return pos_; }
  [[nodiscard]] std::size_t remaining() const { return bytes_.size() - pos_; }

  // The position never passes the end, so remaining cannot wrap, and comparing n with it avoids a
  // sum that could overflow.
  void need(std::size_t n) const {
    if (remaining() < n) fail("record cut short at byte " + std::to_string(pos_));
  }
  std::uint8_t u8() {
    need(1);
    return bytes_[pos_++];
  }
  // Puts together 1 to 8 bytes, lowest first, and leaves the upper bits zero: 2C 01 00 00 gives
  // 300.
  std::uint64_t little(int size) {
    need(static_cast<std::size_t>(size));
    std::uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint64_t{bytes_[pos_++]} << (8 * i);
    return v;
  }
  // Goes through the unsigned 32-bit type so that FF FF FF FF comes out as -1.
  std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(little(4))); }
  void skip(std::size_t n) {
    need(n);
    pos_ += n;
  }
  // The reverse of Writer::text: AC 02 gives 44 + (2 << 7) = 300. The result is a view into the
  // input, not a copy.
  std::string_view text() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      const std::uint8_t b = u8();
      // The fifth byte holds bits 28 to 30 only: a length is at most 2^31 - 1.
      if (i == 4 && b > 0x07) fail("string length too long at byte " + std::to_string(pos_ - 1));
      length |= std::uint32_t{b & 0x7Fu} << (7 * i);
      // The fifth byte ends the loop at the latest, as one with its high bit set has already
      // failed above.
      if ((b & 0x80) == 0) break;
    }
    // Checked before the view is made, so that it cannot reach past the input.
    need(length);
    std::string_view s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// A member value as read: the raw bits of a primitive, a null, or the id of an object (an inline
// record is kept by its own id like any other).
struct Value {
  enum class Kind : std::uint8_t { Bits, Null, Ref };
  // A default Value is a null, which is what memberRecord returns for kObjectNull.
  Kind kind = Kind::Null;
  // Smaller types fill only the low bits; the set overloads cut them back to size.
  std::uint64_t bits = 0;
  std::int32_t ref = 0;
};

struct Member {
  std::string_view name;
  // The type as the file declares it, which bind compares with the field's own.
  BinaryType binary = kPrimitive;
  PrimitiveType primitive = kNoPrimitive;
  Value value;
};

// One record as read, of any kind: a class uses the name and members, a string only the name, an
// array the element type and ints.
struct Object {
  enum class Kind : std::uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  std::string_view name;  // the class name, or the string's text
  std::vector<Member> members;
  // Kept for arrays of other types too, so that target can tell them from int arrays.
  PrimitiveType arrayType = kNoPrimitive;
  IntArray ints;  // the values of an Int32 array
};

// Bytes of a fixed-size primitive; 0 for the two of variable size (Char, Decimal) and for bytes
// that name no primitive type.
int primitiveSize(std::uint8_t type) {
  switch (type) {
    case kBoolean:
    case kByte:
    case kSByte:
      return 1;
    case kInt16:
    case kUInt16:
      return 2;
    case kInt32:
    case kUInt32:
    case kSingle:
      return 4;
    case kDouble:
    case kInt64:
    case kUInt64:
    case kTimeSpan:
    case kDateTime:
      return 8;
    default:
      return 0;
  }
}

// Lets through the fixed-size types and the two of variable size. The cast is made only after this
// check, so later code can rely on a listed type.
PrimitiveType primitiveType(std::uint8_t type, std::size_t at) {
  if (primitiveSize(type) == 0 && type != kChar && type != kDecimal) {
    fail("unknown primitive type " + std::to_string(type) + " at byte " + std::to_string(at));
  }
  return static_cast<PrimitiveType>(type);
}

// Reads every record up to MessageEnd into objects by id, then builds the AppStats from the root.
class FileReader {
 public:
  explicit FileReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  // All records are read before the first is bound, because a reference may name an object further
  // on in the file, as those from FileWriter do.
  AppStats read() {
    records();
    const Object* root = find(rootId_);
    // The kind is checked as well as the name, since a string object keeps its text in the same
    // field and could read "AppStats".
    if (root == nullptr || root->kind != Object::Kind::Class || root->name != kClassName<AppStats>) {
      fail("the root object is not an AppStats record");
    }
    AppStats stats;
    bind(*root, stats);
    return stats;
  }

 private:
  void records() {
    if (in_.u8() != kSerializationHeader) fail("the file does not start with a header");
    rootId_ = in_.i32();
    in_.i32();  // header id: not used by these files
    const std::int32_t major = in_.i32();
    const std::int32_t minor = in_.i32();
    if (major != 1 || minor != 0) fail("unknown format version");
    // Ends only at the end mark or by a failure; input that runs out without the mark fails in u8.
    for (;;) {
      const std::size_t at = in_.position();
      switch (const std::uint8_t type = in_.u8()) {
        case kMessageEnd:
          // Possible only now, when all ids are known. It covers references of members that no
          // field will take as well.
          for (std::int32_t id : references_) {
            if (!objects_.contains(id))
              fail("reference to object " + std::to_string(id) + " not in the file");
          }
          return;
        case kBinaryLibrary:
          library();
          break;
        case kClassWithMembersAndTypes:
          // A top-level record starts at depth 0; only records standing inside another one count
          // deeper.
          classRecord(0);
          break;
        case kBinaryObjectString:
          stringRecord();
          break;
        case kArraySinglePrimitive:
          arrayRecord();
          break;
        default:
          unknownRecord(type, at);
      }
    }
  }

  [[noreturn]] static void unknownRecord(std::uint8_t type, std::size_t at) {
    fail("record type " + std::to_string(type) + " at byte " + std::to_string(at) + " not expected");
  }

  // Only the id is kept, for the check in classRecord; the name is read to get past it.
  void library() {
    const std::int32_t id = in_.i32();
    in_.text();
    if (!libraries_.insert(id).second) fail("library id " + std::to_string(id) + " used twice");
  }

  // A second object with the same id is a failure and does not replace the first, so a reference
  // has one possible meaning.
  void keep(std::int32_t id, Object object) {
    if (!objects_.emplace(id, std::move(object)).second) {
      fail("object id " + std::to_string(id) + " used twice");
    }
  }

  // Reads the parts in the order FileWriter::classRecord writes them, but also accepts member
  // types and inline records which that writer does not produce.
  std::int32_t classRecord(int depth) {
    // Inline records come back here through memberRecord, so this limit is what bounds the
    // recursion on the stack.
    if (depth > SaveFileCodec::kMaxNesting) fail("records nested too deeply");
    Object object;
    const std::int32_t id = in_.i32();
    object.name = in_.text();
    const std::int32_t count = in_.i32();
    // Each member takes at least a name length and a type byte.
    if (count < 0 || static_cast<std::size_t>(count) > in_.remaining() / 2) {
      fail("member count " + std::to_string(count) + " does not fit the file");
    }
    // Sized only after the check above, which ties the memory to the input: with 100 bytes left,
    // at most 50 members are accepted.
    object.members.resize(static_cast<std::size_t>(count));
    for (Member& m : object.members) m.name = in_.text();
    for (Member& m : object.members) {
      const std::uint8_t binary = in_.u8();
      if (binary > kPrimitiveArray) fail("unknown member type at byte " + std::to_string(in_.position() - 1));
      m.binary = static_cast<BinaryType>(binary);
    }
    for (Member& m : object.members) {
      // The extra data depends on the type byte. Reading too much or too little here would shift
      // everything after it; the types under default have none.
      switch (m.binary) {
        case kPrimitive:
        case kPrimitiveArray:
          m.primitive = primitiveType(in_.u8(), in_.position() - 1);
          break;
        case kSystemClass:
          in_.text();
          break;
        case kClass:
          in_.text();
          in_.i32();
          break;
        default:
          break;
      }
    }
    const std::int32_t libraryId = in_.i32();
    if (!libraries_.contains(libraryId)) fail("class " + std::string(object.name) + " names no library");
    for (Member& m : object.members) {
      // A primitive has no record byte before it, so its declared type alone says how to read it.
      // Other members start with a record byte.
      m.value = m.binary == kPrimitive ? primitiveValue(m.primitive) : memberRecord(depth);
    }
    // Kept once its members are complete, so an inline object is in the map before the one that
    // holds it.
    keep(id, std::move(object));
    return id;
  }

  std::int32_t stringRecord() {
    const std::int32_t id = in_.i32();
    Object object;
    object.kind = Object::Kind::String;
    object.name = in_.text();
    keep(id, std::move(object));
    return id;
  }

  std::int32_t arrayRecord() {
    const std::int32_t id = in_.i32();
    const std::int32_t length = in_.i32();
    Object object;
    object.kind = Object::Kind::Array;
    object.arrayType = primitiveType(in_.u8(), in_.position() - 1);
    const int size = primitiveSize(object.arrayType);
    // With 20 bytes left, an Int32 array may have 5 elements. Types of variable size count as at
    // least one byte each, which also avoids a division by zero.
    if (length < 0 || static_cast<std::size_t>(length) > in_.remaining() / std::max(size, 1)) {
      fail("array length " + std::to_string(length) + " does not fit the file");
    }
    if (object.arrayType == kInt32) {
      object.ints.resize(static_cast<std::size_t>(length));
      for (int& v : object.ints) v = in_.i32();
    } else {
      // The values are read only to reach the next record; no field takes an array of another
      // type.
      for (std::int32_t i = 0; i < length; ++i) primitiveValue(object.arrayType);
    }
    keep(id, std::move(object));
    return id;
  }

  // The value of a member whose type is not primitive: a record standing in its place.
  Value memberRecord(int depth) {
    // Goes round again only after a library record, which is no value itself.
    for (;;) {
      const std::size_t at = in_.position();
      switch (const std::uint8_t type = in_.u8()) {
        case kObjectNull:
          return {};
        case kMemberReference: {
          const std::int32_t id = in_.i32();
          // The object may not have been read yet, so the id is noted for the check at the end
          // mark.
          references_.push_back(id);
          return {Value::Kind::Ref, 0, id};
        }
        case kBinaryObjectString:
          return {Value::Kind::Ref, 0, stringRecord()};
        case kClassWithMembersAndTypes:
          // One level deeper than the enclosing record, for the limit in classRecord.
          return {Value::Kind::Ref, 0, classRecord(depth + 1)};
        case kArraySinglePrimitive:
          return {Value::Kind::Ref, 0, arrayRecord()};
        case kBinaryLibrary:
          library();  // a library may precede the record that uses it
          break;
        default:
          unknownRecord(type, at);
      }
    }
  }

  // Chars and decimals are stepped over and their content dropped. No field is declared with
  // either type, so bind refuses such a member if its name matches a field.
  Value primitiveValue(PrimitiveType type) {
    if (type == kDecimal) {
      in_.text();
      return {Value::Kind::Bits};
    }
    if (type == kChar) {
      // One character in UTF-8: the lead byte tells how many bytes follow.
      const std::uint8_t lead = in_.u8();
      // Lead byte C3 means one more byte, E2 two. The -1 marks bytes that cannot start a UTF-8
      // character.
      const int more = lead < 0x80   ? 0
                       : lead < 0xC2 ? -1
                       : lead < 0xE0 ? 1
                       : lead < 0xF0 ? 2
                       : lead < 0xF5 ? 3
                                     : -1;
      if (more < 0) fail("bad character at byte " + std::to_string(in_.position() - 1));
      in_.skip(static_cast<std::size_t>(more));
      return {Value::Kind::Bits};
    }
    return {Value::Kind::Bits, in_.little(primitiveSize(type))};
  }

  // The pointer stays good while binding, as the map no longer changes once records has returned.
  [[nodiscard]] const Object* find(std::int32_t id) const {
    const auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : &it->second;
  }

  // The object a non-primitive member points to, which must be of the field's kind.
  [[nodiscard]] const Object* target(const Member& m, Object::Kind kind,
                                     std::string_view className = {}) const {
    // A null member is no failure; the set overloads turn it into an empty optional.
    if (m.value.kind == Value::Kind::Null) return nullptr;
    const Object* object = find(m.value.ref);
    if (object == nullptr || object->kind != kind ||
        (kind == Object::Kind::Class && object->name != className) ||
        (kind == Object::Kind::Array && object->arrayType != kInt32)) {
      fail("member " + std::string(m.name) + " refers to an object of another kind");
    }
    return object;
  }

  // Fills a record from an object's members by name. Nested records come back here through set,
  // and how deep that goes is fixed by the record types, not by the file.
  template <class R>
  void bind(const Object& object, R& record) const {
    // Driven by the file's members: one without a matching field is passed over, and a field the
    // file does not mention keeps the value it had.
    for (const Member& m : object.members) {
      forEachField(record, [&](std::string_view name, auto& field) {
        if (name != m.name) return;
        const MemberType type = memberType(field);
        // The types must agree exactly; an Int32 is not widened for a double field.
        if (m.binary != type.binary || m.primitive != type.primitive) {
          fail("member " + std::string(m.name) + " stored as another type");
        }
        set(m, field);
      });
    }
  }

  // Any byte other than zero counts as true.
  void set(const Member& m, bool& field) const { field = m.value.bits != 0; }
  void set(const Member& m, int& field) const {
    field = static_cast<int>(static_cast<std::uint32_t>(m.value.bits));
  }
  void set(const Member& m, float& field) const {
    field = std::bit_cast<float>(static_cast<std::uint32_t>(m.value.bits));
  }
  // The whole 64 bits are the number's pattern, the reverse of the writer's value for a double.
  void set(const Member& m, double& field) const { field = std::bit_cast<double>(m.value.bits); }
  void set(const Member& m, std::optional<std::string>& field) const {
    const Object* object = target(m, Object::Kind::String);
    // Copies the text, so the result no longer depends on the input bytes.
    field = object ? std::optional<std::string>(object->name) : std::nullopt;
  }
  void set(const Member& m, std::optional<IntArray>& field) const {
    const Object* object = target(m, Object::Kind::Array);
    // Target has let through only Int32 arrays, the one kind whose values are in ints.
    field = object ? std::optional<IntArray>(object->ints) : std::nullopt;
  }
  void set(const Member& m, std::optional<PlayModeStats>& field) const {
    // Emptied first, so a null in the file leaves no record behind.
    field.reset();
    if (const Object* object = target(m, Object::Kind::Class, kClassName<PlayModeStats>)) {
      bind(*object, field.emplace());
    }
  }
  void set(const Member& m, std::optional<CCTrainingSetupOptions>& field) const {
    field.reset();
    if (const Object* object = target(m, Object::Kind::Class, kClassName<CCTrainingSetupOptions>)) {
      // A record read from a file gets none of the constructor's defaults.
      bind(*object, field.emplace(CCTrainingSetupOptions::zeroed()));
    }
  }

  Reader in_;
  std::int32_t rootId_ = 0;
  std::unordered_map<std::int32_t, Object> objects_;
  std::unordered_set<std::int32_t> libraries_;
  // Ids named by member references, gathered while reading and checked against objects_ at the end
  // mark.
  std::vector<std::int32_t> references_;
};

}  // namespace

// A new writer for each call, since its bytes, ids and queue belong to a single file.
std::vector<std::uint8_t> SaveFileCodec::encode(const AppStats& stats) { return FileWriter().write(stats); }

SaveFileCodec::Decoded SaveFileCodec::decode(std::span<const std::uint8_t> bytes) {
  // Only faults of the file become a failure text; other exceptions, such as running out of
  // memory, go on to the caller.
  try {
    return {FileReader(bytes).read(), {}};
  } catch (const Unreadable& e) {
    return {std::nullopt, e.why};
  }
}
