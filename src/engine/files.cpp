// The asset folder, whole-file reads and the hand-off of URL requests to the installed web client.
#include "engine/files.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string& assetsFolder() {
  static std::string folder;
  return folder;
}

std::string& installedFolder() {
  static std::string folder;
  return folder;
}

std::unique_ptr<WebClient>& webClient() {
  static std::unique_ptr<WebClient> client;
  return client;
}

}  // namespace

const std::string& assetsPath() { return assetsFolder(); }
void setAssetsPath(std::string path) { assetsFolder() = std::move(path); }

std::string localAssetsPath() {
  constexpr std::string_view kFileScheme = "file://";
  const std::string& assets = assetsFolder();
  if (assets.starts_with(kFileScheme)) return assets.substr(kFileScheme.size());
  if (assets.find("://") != std::string::npos) return installedFolder();
  return assets;
}

void setInstalledAssetsPath(std::string path) { installedFolder() = std::move(path); }

std::string combinePath(const std::string& folder, const std::string& file) {
  if (folder.empty()) return file;
  if (folder.back() == '/') return file.starts_with('/') ? folder + file.substr(1) : folder + file;
  return file.starts_with('/') ? folder + file : folder + "/" + file;
}

std::optional<std::string> readTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::string WebRequest::text() const {
  std::lock_guard lock(mutex_);
  return text_;
}

std::string WebRequest::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

void WebRequest::complete(std::string text, std::string error) {
  {
    std::lock_guard lock(mutex_);
    text_ = std::move(text);
    error_ = std::move(error);
  }
  done_.store(true);
}

std::shared_ptr<WebRequest> fetchText(const std::string& url) {
  if (webClient()) return webClient()->get(url);
  auto request = std::make_shared<WebRequest>();
  request->complete("", "no web client in this build");
  return request;
}

void installWebClient(std::unique_ptr<WebClient> client) { webClient() = std::move(client); }

}  // namespace engine
