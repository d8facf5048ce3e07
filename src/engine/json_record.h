// Reads a JSON object into a record's fields by member name: a member that is absent, or of the wrong JSON
// type, leaves its field as it was, so one bad value never spoils the rest of a file; each read says which
// it was, so the reader can name what is wrong.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonRecord {
 public:
  // How a member was found: read into its field, absent, or there but not of the field's kind.
  enum class Found { Read, Absent, Unreadable };

  // Nothing when the text is not one JSON object.
  static std::optional<JsonRecord> parse(std::string_view text);
  JsonRecord(JsonRecord&&) noexcept;
  ~JsonRecord();

  // An int takes only whole numbers that fit; a float any number that fits a float; a string only a string.
  Found read(std::string_view member, int& field) const;
  Found read(std::string_view member, float& field) const;
  Found read(std::string_view member, std::string& field) const;

  // The member's value as JSON text, cut to `longest` bytes (with "..."), for a message; empty when absent.
  std::string valueText(std::string_view member, std::size_t longest = 40) const;
  // Every member's name, in byte order.
  std::vector<std::string> memberNames() const;
  // Members the text gives more than once, in the order met; the last one given is the one read.
  const std::vector<std::string>& repeatedMembers() const;

 private:
  struct Document;
  explicit JsonRecord(std::unique_ptr<Document> document);
  std::unique_ptr<Document> document_;
};

}  // namespace engine
