// Choosing the sound backend at start-up: headless runs and machines without a sound device get the silent
// backend (the latter with one log line), and a real device plays what the sources play. The device is
// OpenAL Soft's wave writer, so the test can read back what was heard.
//
// OpenAL Soft reads its configuration once per process, so each device case runs in a child process.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_reader.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/null/null_audio_backend.h"
#include "engine/openal/install_audio.h"
#include "engine/world.h"
#include "support/scratch_folder.h"
#include "support/test_world.h"

namespace {

// A quarter second of A4 at half of full scale.
std::shared_ptr<const engine::AudioClip> tone() {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "Tone";
  clip->sampleRate = 22050;
  clip->channels = 1;
  for (int i = 0; i < 22050 / 4; ++i) {
    clip->samples.push_back(static_cast<std::int16_t>(16000.0 * std::sin(2.0 * M_PI * 440.0 * i / 22050.0)));
  }
  return clip;
}

bool isSilent(const engine::World& world) {
  return dynamic_cast<engine::NullAudioBackend*>(engine::audioBackendOf(world).get()) != nullptr;
}

// Runs in the child: "" when all held, else what went wrong.
std::string playThroughTheWaveWriter(const std::filesystem::path& folder) {
  const std::filesystem::path heard = folder / "heard.wav";
  const std::filesystem::path config = folder / "alsoft.conf";
  std::ofstream(config) << "[general]\ndrivers = wave\nsample-type = int16\nchannels = stereo\n[wave]\nfile = "
                        << heard.string() << "\n";
  setenv("ALSOFT_CONF", config.c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
  {
    engine::World world;
    engine::installAudio(world, false);
    if (isSilent(world)) return "the wave writer did not open as a device";
    auto& source = world.createObject("Speaker").addComponent<engine::AudioSource>();
    source.setClip(tone());
    source.play();
    if (!source.isPlaying()) return "the source is not playing";
    // OpenAL mixes in real time; the quarter-second clip ends on its own well within this.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (source.isPlaying()) return "a clip that does not loop did not end";
  }
  const engine::FileText bytes = engine::readTextFile(heard.string());
  if (!bytes.text) return "no wave file was written";
  const engine::WavReadResult read = engine::readWav(*bytes.text, "heard");
  if (!read.clip) return "the wave file does not read: " + read.error;
  int peak = 0;
  for (std::int16_t s : read.clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // The tone is at half of full scale; centred in stereo it reaches each side at about 0.7 of that.
  if (peak < 4000) return "what was written is silent (peak " + std::to_string(peak) + ")";
  return "";
}

std::string openWithoutADevice() {
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  std::vector<std::string> lines;
  engine::Log::setConsole([&](std::string_view line) { lines.emplace_back(line); });
  engine::World world;
  engine::installAudio(world, false);
  engine::Log::setConsole(nullptr);
  if (!isSilent(world)) return "a backend other than the silent one was installed";
  if (lines.size() != 1 || lines[0].find("No audio device") == std::string::npos) {
    return "expected one line saying there is no audio device, got " + std::to_string(lines.size());
  }
  return "";
}

void exitWith(const std::string& problem) {
  std::cerr << problem;
  std::exit(problem.empty() ? 0 : 1);
}

class AudioDevice : public testing_support::WorldTest {
 protected:
  testing_support::ScratchFolder scratch_{"audio"};
  const std::filesystem::path& folder_ = scratch_.path();
};

TEST_F(AudioDevice, HeadlessRunsAreSilentWithoutALogLine) {
  engine::installAudio(world, true);
  EXPECT_TRUE(isSilent(world));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(AudioDevice, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce) {
  EXPECT_EXIT(exitWith(openWithoutADevice()), ::testing::ExitedWithCode(0), "");
}

TEST_F(AudioDevice, ARealDeviceHearsWhatASourcePlays) {
  ASSERT_FALSE(folder_.empty());
  EXPECT_EXIT(exitWith(playThroughTheWaveWriter(folder_)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
