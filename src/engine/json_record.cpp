// JSON records over nlohmann/json.
#include "engine/json_record.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

// A record owns one parsed JSON object, and each read looks a member up in it and checks its type
// before assigning. A read that finds nothing usable returns with the field untouched, so the
// caller's default stands. Defining the type here keeps the JSON library out of the header.
struct JsonRecord::Document {
  nlohmann::json value;
};

JsonRecord::JsonRecord(std::unique_ptr<Document> document) : document_(std::move(document)) {}
JsonRecord::JsonRecord(JsonRecord&&) noexcept = default;
JsonRecord::~JsonRecord() = default;

std::optional<JsonRecord> JsonRecord::parse(std::string_view text) {
  auto document = std::make_unique<Document>();
  // The false turns parse exceptions off, so malformed text comes back as a discarded value
  // instead.
  document->value = nlohmann::json::parse(text, nullptr, false);
  if (document->value.is_discarded() || !document->value.is_object()) return std::nullopt;
  return JsonRecord(std::move(document));
}

void JsonRecord::read(std::string_view member, int& field) const {
  auto it = document_->value.find(member);
  if (it == document_->value.end() || !it->is_number()) return;
  const double number = it->get<double>();
  // 3.0 passes and 2.5 does not. The range is tested as a double because casting an out-of-range
  // double to int is undefined.
  if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    return;
  }
  field = static_cast<int>(number);
}

void JsonRecord::read(std::string_view member, float& field) const {
  auto it = document_->value.find(member);
  if (it == document_->value.end() || !it->is_number()) return;
  const double number = it->get<double>();
  if (std::abs(number) > std::numeric_limits<float>::max()) return;
  field = static_cast<float>(number);
}

void JsonRecord::read(std::string_view member, std::string& field) const {
  auto it = document_->value.find(member);
  if (it != document_->value.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace engine
