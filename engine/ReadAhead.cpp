#include "engine/ReadAhead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Resources.h"

namespace wardrun {
namespace {

namespace fs = std::filesystem;

// Read and forgotten: only the file cache is meant to keep it.
constexpr std::size_t kChunkBytes = 256 << 10;

// The launch opens the fonts, the translations, the settings and the maps, and decodes the sound
// effects behind the splash; pictures follow, as the scenes that show them are built. Anything
// else comes last, as the large font that only Chinese and Korean text opens.
int rankOf(const fs::path& file) {
  static constexpr std::string_view kFirst[] = {".ttf", ".TTF", ".plist", ".tmx", ".mp3"};
  const std::string extension = file.extension().string();
  if (std::ranges::find(kFirst, extension) != std::end(kFirst)) return 0;
  return extension == ".png" ? 1 : 2;
}

class Reader {
 public:
  ~Reader() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
  }

  void start(std::string program, std::string folder) {
    thread_ = std::thread([this, program = std::move(program), folder = std::move(folder)] {
      read(program);
      for (const fs::path& file : filesIn(folder)) {
        if (stopping_) break;
        read(file);
      }
      const std::lock_guard lock(mutex_);
      done_ = true;
      ended_.notify_all();
    });
  }

  void await() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return done_; });
  }

 private:
  static std::vector<fs::path> filesIn(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
      if (entry.is_regular_file(ignored)) files.push_back(entry.path());
    }
    std::ranges::sort(files, {},
                      [](const fs::path& file) { return std::pair(rankOf(file), file); });
    return files;
  }

  void read(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;  // whoever needs it reports what is wrong
    while (!stopping_ && ::read(descriptor, buffer_.data(), buffer_.size()) > 0) {
    }
    ::close(descriptor);
  }

  std::thread thread_;
  std::atomic<bool> stopping_ = false;
  std::vector<char> buffer_ = std::vector<char>(kChunkBytes);
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
};

Reader& reader() {
  static Reader reader;
  return reader;
}

}  // namespace

void startReadingAhead() {
  static std::once_flag started;
  std::call_once(started, [] { reader().start("/proc/self/exe", resourcePath("")); });
}

void awaitReadingAhead() {
  startReadingAhead();
  reader().await();
}

}  // namespace wardrun
