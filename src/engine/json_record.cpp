// JSON records over nlohmann/json.
#include "engine/json_record.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {

// Keeps a parsed JSON object behind a pointer, with the names its text repeated, and copies
// members into typed fields on request. Text that is malformed or not an object is refused by
// parse, so the later lookups can take the value to be an object. Each read looks the member up,
// checks its type and any range, and writes the field last, so a refused value leaves it
// untouched.
struct JsonRecord::Document {
  nlohmann::json value;
  std::vector<std::string> repeated;
};

JsonRecord::JsonRecord(std::unique_ptr<Document> document) : document_(std::move(document)) {}
// Defaulted here, where Document is complete, since unique_ptr needs the full type to delete it.
JsonRecord::JsonRecord(JsonRecord&&) noexcept = default;
JsonRecord::~JsonRecord() = default;

std::optional<JsonRecord> JsonRecord::parse(std::string_view text) {
  auto document = std::make_unique<Document>();
  // The library keeps the last of a member given twice without a word; the parse notes the top level's.
  std::vector<std::set<std::string>> keysByObject;
  const nlohmann::json::parser_callback_t noteRepeats = [&](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start) keysByObject.emplace_back();
    if (event == Event::object_end && !keysByObject.empty()) keysByObject.pop_back();
    if (event == Event::key && depth == 1 && !keysByObject.empty()) {
      const std::string& key = parsed.get_ref<const std::string&>();
      // A name given three times is noted twice, once for each repeat after the first.
      if (!keysByObject.back().insert(key).second) document->repeated.push_back(key);
    }
    return true;
  };
  // With exceptions off, malformed text comes back as a discarded value.
  document->value = nlohmann::json::parse(text, noteRepeats, false);
  if (document->value.is_discarded() || !document->value.is_object()) return std::nullopt;
  return JsonRecord(std::move(document));
}

JsonRecord::Found JsonRecord::read(std::string_view member, int& field) const {
  auto it = document_->value.find(member);
  if (it == document_->value.end()) return Found::Absent;
  if (!it->is_number()) return Found::Unreadable;
  const double number = it->get<double>();
  // The range is checked before the cast, which is undefined for a double that does not fit an
  // int. So 3.0 reads as 3, while 3.5 and 3000000000 are unreadable.
  if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    return Found::Unreadable;
  }
  field = static_cast<int>(number);
  return Found::Read;
}

JsonRecord::Found JsonRecord::read(std::string_view member, float& field) const {
  auto it = document_->value.find(member);
  if (it == document_->value.end()) return Found::Absent;
  if (!it->is_number()) return Found::Unreadable;
  const double number = it->get<double>();
  // 1e39 is a valid double but past the largest float, about 3.4e38, so it is refused.
  if (std::abs(number) > std::numeric_limits<float>::max()) return Found::Unreadable;
  field = static_cast<float>(number);
  return Found::Read;
}

JsonRecord::Found JsonRecord::read(std::string_view member, std::string& field) const {
  auto it = document_->value.find(member);
  if (it == document_->value.end()) return Found::Absent;
  if (!it->is_string()) return Found::Unreadable;
  field = it->get<std::string>();
  return Found::Read;
}

std::string JsonRecord::valueText(std::string_view member, std::size_t longest) const {
  auto it = document_->value.find(member);
  if (it == document_->value.end()) return {};
  // Replacing what is not UTF-8, so a damaged text is shown rather than refused.
  std::string text = it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The dots come on top of the limit: at 40, a longer text yields 43 bytes.
  if (text.size() > longest) text = text.substr(0, longest) + "...";
  return text;
}

std::vector<std::string> JsonRecord::memberNames() const {
  std::vector<std::string> names;
  for (const auto& item : document_->value.items()) names.push_back(item.key());
  return names;
}

const std::vector<std::string>& JsonRecord::repeatedMembers() const { return document_->repeated; }

}  // namespace engine
