// Ticket hashes: the standard digests, the same on every thread and at every call, since a
// ticket is hashed on the thread that made it and looked up by its hash on any other.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "server/Crypto.h"

namespace {

TEST(TicketHashTest, DigestsMatchKnownValuesOnEveryThreadAndEveryCall) {
  const std::vector<std::pair<std::string, std::string>> known = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
  };
  std::vector<int> wrong(4, 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < wrong.size(); ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 200; ++round)
        for (const auto& [text, digest] : known) wrong[t] += server::Sha256Hex(text) != digest;
    });
  for (auto& t : threads) t.join();
  for (const auto& [text, digest] : known) EXPECT_EQ(server::Sha256Hex(text), digest) << text;
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
