// A scene object's name: read as a string, and renaming it tells the object's world, which keeps an index
// of its objects by name so that a look-up by name is not a walk through the whole scene.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class ObjectName {
 public:
  ObjectName(GameObject& owner, std::string text) : owner_(owner), text_(std::move(text)) {}
  ObjectName(const ObjectName&) = delete;
  ObjectName& operator=(const ObjectName& other) { return *this = other.text_; }
  // Renames the object.
  ObjectName& operator=(std::string text);
  ObjectName& operator=(std::string_view text) { return *this = std::string(text); }
  ObjectName& operator=(const char* text) { return *this = std::string(text); }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }
  bool starts_with(std::string_view prefix) const { return text_.starts_with(prefix); }
  bool ends_with(std::string_view suffix) const { return text_.ends_with(suffix); }
  std::size_t find(std::string_view part) const { return text_.find(part); }

  friend bool operator==(const ObjectName& name, std::string_view text) { return name.text_ == text; }
  friend std::string operator+(const ObjectName& name, std::string_view text) { return name.text_ + std::string(text); }
  friend std::string operator+(std::string text, const ObjectName& name) { return text += name.text_; }
  friend std::string operator+(const char* text, const ObjectName& name) { return text + name.text_; }
  friend std::ostream& operator<<(std::ostream& out, const ObjectName& name) { return out << name.text_; }

 private:
  GameObject& owner_;
  std::string text_;
};

}  // namespace engine
