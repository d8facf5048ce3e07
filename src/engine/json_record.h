// Reads a JSON object into a record's fields by member name: a member that is absent, or of the wrong JSON
// type, leaves its field as it was, so one bad value never spoils the rest of a file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonRecord {
 public:
  // Nothing when the text is not one JSON object.
  static std::optional<JsonRecord> parse(std::string_view text);
  JsonRecord(JsonRecord&&) noexcept;
  ~JsonRecord();

  // An int takes only whole numbers that fit; a float any number that fits a float; a string only a string.
  void read(std::string_view member, int& field) const;
  void read(std::string_view member, float& field) const;
  void read(std::string_view member, std::string& field) const;

 private:
  struct Document;
  explicit JsonRecord(std::unique_ptr<Document> document);
  std::unique_ptr<Document> document_;
};

}  // namespace engine
