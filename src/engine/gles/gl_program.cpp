// Building GL programs, with the compiler's own words in the log when a shader does not build.
#include "engine/gles/gl_program.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"

namespace engine::gles {
namespace {

// Compiles two shaders, links them into a program and looks up its uniforms by name, remembering
// each answer. A handle of 0 stands for "did not build" throughout: compile() returns it, a failed
// link resets program_ to it, and uniform() and the destructor test for it before calling GL.
// These calls need a current GL context.
std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // A reported length of 0 still gets one zero byte, so the result is a terminated empty string.
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

GLuint compile(GLenum kind, const char* source, const std::string& name) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  Log::debug("The " + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
             " shader does not compile: " + infoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, name);
  // Compiled even when the vertex shader failed, so one run logs the errors of both.
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  if (vertex != 0 && fragment != 0) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      Log::debug("The " + name + " program does not link: " + infoLog(program_, true));
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A linked program no longer needs its shader objects; GL keeps an attached one until the
  // program itself is deleted.
  if (vertex != 0) glDeleteShader(vertex);
  if (fragment != 0) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

GLint GlProgram::uniform(const char* name) {
  auto found = uniforms_.find(name);
  if (found != uniforms_.end()) return found->second;
  const GLint location = program_ != 0 ? glGetUniformLocation(program_, name) : -1;
  // A location of -1 is stored too, so an unknown name is looked up in GL only once.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace engine::gles
