/*
 * Gathers products, each with a fingerprint of its source and a function that writes it, and
 * compares them with the ledger of the last bake. Sheets are cut as they are added, but drawing
 * waits for the write function, so an unchanged picture costs no rendering. Add everything before
 * bake(), which deletes files that the ledger names and no product claims.
 */
#include "tools/bake/Bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "tools/bake/Raster.h"

namespace wardrun::bake {
namespace {

constexpr double kBakedScale = 2;
// Marks a file in the ledger as due until its bake is done.
constexpr size_t kUnfinished = 0;

size_t fingerprintOf(const std::string& content) {
  return std::hash<std::string>()(content);
}

// Part of every picture's fingerprint, since a changed baker may draw differently.
size_t bakerFingerprint() {
  static const size_t fingerprint = fingerprintOf(readFile("/proc/self/exe"));
  return fingerprint;
}

void inParallel(size_t count, const std::function<void(size_t)>& job) {
  // Declared before the workers, whose futures wait on destruction, so the counter outlives each
  // thread that uses it.
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // Workers draw indexes from the shared counter, so a slow job holds up one thread. With 5
      // jobs and 8 workers, three leave at once.
      for (size_t i = next++; i < count; i = next++) job(i);
    });
  }
  // Rethrows what a job threw.
  for (auto& worker : workers) worker.get();
}

}  // namespace

Bakery::Bakery(const fs::path& folder) : folder_(folder) {
  fs::create_directories(folder_);
  // canonical() needs an existing folder, hence the order. For "out/" it gives a path ending in
  // "out", so the ledger becomes "out.ledger" beside it.
  ledgerFile_ = fs::canonical(folder_) += ".ledger";
}

void Bakery::addSheet(const fs::path& sheet) {
  for (const Picture& picture : cutPictures(sheet, drawings_)) {
    add(picture.name,
        {sheet, fingerprintOf(picture.svg) ^ bakerFingerprint(),
         [picture](const fs::path& file) { writePng(render(picture, kBakedScale), file); }});
  }
}

void Bakery::addCopy(const std::string& name, const fs::path& source) {
  add(name, {source, fingerprintOf(readFile(source)),
             [source](const fs::path& file) { writeFile(file, readFile(source)); }});
}

void Bakery::add(const std::string& name, Product product) {
  if (const auto other = products_.find(name); other != products_.end()) {
    throw BakeError(product.source, name + " is also in " + other->second.source.string());
  }
  products_.emplace(name, std::move(product));
}

size_t Bakery::bake() {
  Ledger old = readLedger();
  for (const auto& [name, fingerprint] : old) {
    if (!products_.contains(name)) fs::remove(folder_ / name);
  }

  Ledger ledger;
  std::vector<std::string> due;
  for (const auto& [name, product] : products_) {
    // A name new to the ledger reads as 0 here and is made.
    const bool fresh = old[name] == product.fingerprint && fs::exists(folder_ / name);
    ledger[name] = fresh ? product.fingerprint : kUnfinished;
    if (!fresh) due.push_back(name);
  }
  // Written before and after, so that an interrupted bake leaves no half file that counts as fresh.
  writeLedger(ledger);
  // If a write throws, the last ledger is not written, so all that was due is made again next
  // time.
  inParallel(due.size(), [&](size_t i) { products_.at(due[i]).write(folder_ / due[i]); });
  for (const std::string& name : due) ledger[name] = products_.at(name).fingerprint;
  writeLedger(ledger);
  return due.size();
}

Bakery::Ledger Bakery::readLedger() const {
  Ledger ledger;
  std::ifstream in(ledgerFile_);
  size_t fingerprint = 0;
  // ignore() drops the one blank after the number, and the rest of the line is the name: "12 B
  // b.png" gives "B b.png". With no ledger yet, the result is empty.
  for (std::string name; in >> fingerprint && std::getline(in.ignore(), name);) {
    ledger[name] = fingerprint;
  }
  return ledger;
}

void Bakery::writeLedger(const Ledger& ledger) const {
  std::string text;
  for (const auto& [name, fingerprint] : ledger) {
    text += std::to_string(fingerprint) + ' ' + name + '\n';
  }
  writeFile(ledgerFile_, text);
}

}  // namespace wardrun::bake
