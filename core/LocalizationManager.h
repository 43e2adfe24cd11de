#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pugi {
class xml_document;
}

/*
 * A table of display texts by key, read from the app's "lang" text resource in the device's
 * language, with English when that language is not in it. One table is shared for the run and
 * made on first use.
 */
class LocalizationManager {
 public:
  static const std::string defaultLanguage;

  /// The shared table, made on first use; two threads asking at once get the same one. A
  /// failed creation throws to the caller, and the next call tries again.
  [[nodiscard]] static LocalizationManager& Instance();

  /// Reads the "lang" resource and takes the system language's strings, else English's. Throws
  /// when the resource is missing or not well-formed, or a language holds something other than
  /// string elements or a key twice.
  LocalizationManager();

  /// The text for `name`; an unknown key is logged and gives the empty text.
  [[nodiscard]] std::string getString(const std::string& name) const;
  /// Refills the table from the element named `language` under the document element (empty,
  /// with an error line, when there is none).
  void setLanguage(const pugi::xml_document& xml, const std::string& language);

 private:
  static std::unique_ptr<LocalizationManager> instance;
  static std::mutex padlock;
  std::unordered_map<std::string, std::string> Strings;
};
