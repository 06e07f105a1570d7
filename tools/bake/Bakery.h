// Keeps the flat resource folder in step with its sources. A ledger beside the folder says what
// each file was made from, so only changed files are made again, and files that others put there
// stay.
#pragma once

#include <functional>
#include <map>

#include "tools/bake/Drawings.h"

namespace wardrun::bake {

class Bakery {
 public:
  explicit Bakery(const fs::path& folder);

  void addSheet(const fs::path& sheet);
  void addCopy(const std::string& name, const fs::path& source);

  // Makes what changed, on every core, and removes what is gone. Gives how many files it made.
  size_t bake();

 private:
  struct Product {
    fs::path source;
    size_t fingerprint;
    std::function<void(const fs::path&)> write;
  };
  using Ledger = std::map<std::string, size_t>;

  void add(const std::string& name, Product product);
  Ledger readLedger() const;
  void writeLedger(const Ledger& ledger) const;

  fs::path folder_;
  fs::path ledgerFile_;
  Drawings drawings_;
  std::map<std::string, Product> products_;
};

}  // namespace wardrun::bake
