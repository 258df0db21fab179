#pragma once
// A disk that fails on demand, for SQLite: while a FaultyDisk is alive it is SQLite's default
// file system, passing everything to the real one except what its mode says should fail.

namespace testing_support {

class FaultyDisk {
 public:
  enum class Mode {
    Healthy,
    ReadsFail,  // every read answers an I/O error
    Full,       // no file can be created and every write answers "disk full"
  };
  explicit FaultyDisk(Mode mode = Mode::Healthy);
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  void SetMode(Mode mode);
};

}  // namespace testing_support
