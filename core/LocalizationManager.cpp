/*
 * Builds a table of texts by key from the "lang" XML resource and answers lookups from it. The
 * constructor chooses the language and setLanguage fills the table from that language's element.
 * Instance creates the shared table under a lock, while getString itself takes none.
 */
#include "core/LocalizationManager.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Platform.h"

const std::string LocalizationManager::defaultLanguage = "English";
std::unique_ptr<LocalizationManager> LocalizationManager::instance;
std::mutex LocalizationManager::padlock;

namespace {
/// The text of every descendant, in document order.
void appendInnerText(const pugi::xml_node& node, std::string& out) {
  // Goes depth first, so text on both sides of a nested element joins up with no separator;
  // comments are passed over.
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      out += child.value();
    else if (child.type() == pugi::node_element)
      appendInnerText(child, out);
  }
}
}  // namespace

LocalizationManager& LocalizationManager::Instance() {
  std::lock_guard<std::mutex> lock(padlock);
  // When the constructor throws, the pointer stays null, which is what lets a later call try
  // again.
  if (!instance) instance = std::make_unique<LocalizationManager>();
  return *instance;
}

LocalizationManager::LocalizationManager() {
  std::string language = engine::platform().info.systemLanguage;
  auto& resources = engine::platform().resources;
  const std::optional<std::string> text = resources ? resources->text("lang") : std::nullopt;
  if (!text) throw std::runtime_error("The text resource \"lang\" is missing");
  pugi::xml_document xml;
  // Comments are kept so that one inside a language shows up as a fault of the resource.
  const pugi::xml_parse_result parsed =
      xml.load_string(text->c_str(), pugi::parse_default | pugi::parse_comments);
  if (!parsed)
    throw std::runtime_error(std::string("The text resource \"lang\" is not XML: ") + parsed.description());
  // English is not checked here: if it is absent too, setLanguage logs that and leaves the table
  // empty.
  if (!xml.document_element().child(language.c_str())) language = defaultLanguage;
  setLanguage(xml, language);
}

void LocalizationManager::setLanguage(const pugi::xml_document& xml, const std::string& language) {
  Strings.clear();
  const pugi::xml_node strings = xml.document_element().child(language.c_str());
  if (!strings) {
    engine::log::error("The specified language does not exist: " + language);
    return;
  }
  for (const pugi::xml_node& entry : strings.children()) {
    // Blank text between entries does not get this far, as the default parse drops it; a kept
    // comment does, and throws.
    if (entry.type() != pugi::node_element)
      throw std::runtime_error("The language " + language + " holds something other than strings");
    std::string value;
    appendInnerText(entry, value);
    // A repeated key is not inserted and gives false. Entries without a name attribute share the
    // empty key, so two of them also throw.
    if (!Strings.emplace(entry.attribute("name").as_string(), std::move(value)).second)
      throw std::runtime_error("The language " + language + " holds the key \"" +
                               std::string(entry.attribute("name").as_string()) + "\" twice");
  }
}

std::string LocalizationManager::getString(const std::string& name) const {
  if (auto it = Strings.find(name); it != Strings.end()) return it->second;
  engine::log::error("The specified string does not exist: " + name);
  return "";
}
