// A compiled and linked GLSL ES 3.00 program and its uniforms by name. A shader that fails to build
// is a programmer error: its log is written and the program stays unusable (valid() is false).
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace engine::gles {

class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return program_ != 0; }
  void use() const { glUseProgram(program_); }
  // -1 for a uniform the program does not have (GL ignores writes to it).
  GLint uniform(const char* name);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::gles
