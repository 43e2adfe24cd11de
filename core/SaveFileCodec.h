#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/AppStats.h"

/*
 * The bytes of the save file: one AppStats record with its table statistics, its practice set-up
 * and the two betting-ramp arrays, as MS-NRBF records. Writing gives the same bytes for the same
 * record every time. Reading takes the members it knows by name, in any order, passes over the
 * ones it does not know, and treats the file as untrusted: a damaged file is unreadable, never a
 * crash. Only the records the save file uses are known; nothing in the file names a type to build.
 */
class SaveFileCodec {
 public:
  /// The library name written into every file (readers do not compare it).
  static constexpr std::string_view kLibraryName =
      "BlackjackTrelvana, Version=1.3.0.0, Culture=neutral, PublicKeyToken=null";

  /// Inline records nested deeper than this make a file unreadable.
  static constexpr int kMaxNesting = 32;

  /// The outcome of a read: the record, or no record and the reason for the log.
  struct Decoded {
    std::optional<AppStats> stats;
    std::string failure;

    [[nodiscard]] explicit operator bool() const noexcept { return stats.has_value(); }
  };

  /// The whole file for `stats`: header, library, the records in the order their ids are given,
  /// and MessageEnd, with nothing after it. Absent members are written as null.
  [[nodiscard]] static std::vector<std::uint8_t> encode(const AppStats& stats);

  /// A new record from the bytes of a file, built without constructor defaults: a member the file
  /// lacks is zero, false or absent. Bytes after MessageEnd are ignored.
  [[nodiscard]] static Decoded decode(std::span<const std::uint8_t> bytes);
};
