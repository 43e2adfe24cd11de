#pragma once
// Hand-made MS-NRBF bytes for tests: files laid out record by record from readable member tables,
// including files the app never writes (extra, missing or reordered members, other record orders,
// damage). It shares no code with the app's codec, so each checks the other.

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

using Bytes = std::vector<std::uint8_t>;

inline void put8(Bytes& out, std::uint8_t v) { out.push_back(v); }
inline void put32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void put64(Bytes& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void putText(Bytes& out, std::string_view s) {
  std::size_t n = s.size();
  for (; n >= 0x80; n >>= 7) out.push_back(static_cast<std::uint8_t>((n & 0x7F) | 0x80));
  out.push_back(static_cast<std::uint8_t>(n));
  out.insert(out.end(), s.begin(), s.end());
}

// One member of a class record: its name, its BinaryTypeEnum byte, the additional type
// information and the value bytes as they stand in the record.
struct Member {
  std::string name;
  std::uint8_t binaryType = 0;
  Bytes typeInfo;
  Bytes value;
};

inline Member primitive(std::string name, std::uint8_t type, Bytes value) {
  return {std::move(name), 0, {type}, std::move(value)};
}
inline Member boolean(std::string name, bool v) {
  return primitive(std::move(name), 1, {v ? std::uint8_t{1} : std::uint8_t{0}});
}
inline Member int32(std::string name, std::int32_t v) {
  Bytes b;
  put32(b, static_cast<std::uint32_t>(v));
  return primitive(std::move(name), 8, b);
}
inline Member single(std::string name, float v) {
  Bytes b;
  put32(b, std::bit_cast<std::uint32_t>(v));
  return primitive(std::move(name), 11, b);
}
inline Member float64(std::string name, double v) {
  Bytes b;
  put64(b, std::bit_cast<std::uint64_t>(v));
  return primitive(std::move(name), 6, b);
}
/// A string member written in place as a BinaryObjectString with object id `id`.
inline Member string(std::string name, std::int32_t id, std::string_view text) {
  Bytes b{0x06};
  put32(b, static_cast<std::uint32_t>(id));
  putText(b, text);
  return {std::move(name), 1, {}, b};
}
inline Bytes reference(std::int32_t id) {
  Bytes b{0x09};
  put32(b, static_cast<std::uint32_t>(id));
  return b;
}
inline const Bytes kNull{0x0A};
inline Member nullString(std::string name) { return {std::move(name), 1, {}, kNull}; }
/// A member of a class type: a MemberReference to `id`, or null when `id` is 0.
inline Member classRef(std::string name, std::string_view className, std::int32_t id) {
  Bytes info;
  putText(info, className);
  put32(info, 2);
  return {std::move(name), 4, info, id == 0 ? kNull : reference(id)};
}
/// A member of type array of Int32: a MemberReference to `id`, or null when `id` is 0.
inline Member intArrayRef(std::string name, std::int32_t id) {
  return {std::move(name), 7, {8}, id == 0 ? kNull : reference(id)};
}

// Appends records to a file.
class Builder {
 public:
  Builder& header(std::int32_t rootId = 1, std::int32_t major = 1, std::int32_t minor = 0) {
    put8(out_, 0x00);
    put32(out_, static_cast<std::uint32_t>(rootId));
    put32(out_, 0xFFFFFFFF);
    put32(out_, static_cast<std::uint32_t>(major));
    put32(out_, static_cast<std::uint32_t>(minor));
    return *this;
  }
  Builder& library(std::int32_t id, std::string_view name) {
    put8(out_, 0x0C);
    put32(out_, static_cast<std::uint32_t>(id));
    putText(out_, name);
    return *this;
  }
  Builder& classRecord(std::int32_t id, std::string_view name, const std::vector<Member>& members,
                       std::int32_t libraryId = 2) {
    raw(classBytes(id, name, members, libraryId));
    return *this;
  }
  Builder& string(std::int32_t id, std::string_view text) {
    put8(out_, 0x06);
    put32(out_, static_cast<std::uint32_t>(id));
    putText(out_, text);
    return *this;
  }
  Builder& intArray(std::int32_t id, const std::vector<int>& values) {
    raw(intArrayBytes(id, values));
    return *this;
  }
  Builder& end() {
    put8(out_, 0x0B);
    return *this;
  }
  Builder& raw(const Bytes& bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  [[nodiscard]] const Bytes& bytes() const { return out_; }

  /// A ClassWithMembersAndTypes record: the names, all type bytes, the additional infos in member
  /// order, the library id, then the values.
  static Bytes classBytes(std::int32_t id, std::string_view name, const std::vector<Member>& members,
                          std::int32_t libraryId = 2) {
    Bytes b{0x05};
    put32(b, static_cast<std::uint32_t>(id));
    putText(b, name);
    put32(b, static_cast<std::uint32_t>(members.size()));
    for (const Member& m : members) putText(b, m.name);
    for (const Member& m : members) put8(b, m.binaryType);
    for (const Member& m : members) b.insert(b.end(), m.typeInfo.begin(), m.typeInfo.end());
    put32(b, static_cast<std::uint32_t>(libraryId));
    for (const Member& m : members) b.insert(b.end(), m.value.begin(), m.value.end());
    return b;
  }

  /// An ArraySinglePrimitive record of Int32 values.
  static Bytes intArrayBytes(std::int32_t id, const std::vector<int>& values) {
    Bytes b{0x0F};
    put32(b, static_cast<std::uint32_t>(id));
    put32(b, static_cast<std::uint32_t>(values.size()));
    put8(b, 8);
    for (int v : values) put32(b, static_cast<std::uint32_t>(v));
    return b;
  }

 private:
  Bytes out_;
};

}  // namespace nrbf
