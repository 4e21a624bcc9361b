// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the work function drawn from the system's random source: the
// same table with the same chance for each entry as the seeded draw, and
// the page's uniform draw from the browser's words the same as libsodium's.
#include <gtest/gtest.h>
#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "model/work_function.h"
#include "teacher/drawn_work_function.h"

namespace {

// libsodium's random source, for a while, replaced by a list of words.
class ScriptedWords {
 public:
  explicit ScriptedWords(std::vector<std::uint32_t> words) {
    words_ = std::move(words);
    next_ = 0;
    static randombytes_implementation scripted = {
        [] { return "scripted"; },
        [] { return words_[next_++ % words_.size()]; },
        nullptr,
        nullptr,
        [](void* const buffer, const size_t size) {
          auto* bytes = static_cast<unsigned char*>(buffer);
          for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(words_[next_++ % words_.size()]);
        },
        nullptr,
    };
    randombytes_set_implementation(&scripted);
  }
  ~ScriptedWords() { randombytes_set_implementation(&randombytes_internal_implementation); }

  // The words in the same order, for the page's draw.
  std::uint32_t word() { return words_[next_++ % words_.size()]; }
  void rewind() { next_ = 0; }

 private:
  static inline std::vector<std::uint32_t> words_;
  static inline std::size_t next_ = 0;
};

TEST(UniformDraw, TakesTheWordsAsLibsodiumsUniformDrawTakesThem) {
  // 2^32 mod 1000 is 296: the words below it are drawn again.
  std::vector<std::uint32_t> words{0u, 295u, 296u, 1999u, 4294967295u, 123456789u, 5u, 1000u};
  for (std::uint32_t w = 0; w < 2000; ++w)
    words.push_back(w * 2654435761u);
  ScriptedWords scripted(words);
  std::vector<std::uint32_t> sodium;
  for (std::size_t i = 0; i < 1000; ++i)
    sodium.push_back(randombytes_uniform(teacher::kDrawCount));
  scripted.rewind();
  std::vector<std::uint32_t> page;
  for (std::size_t i = 0; i < 1000; ++i)
    page.push_back(
        teacher::uniformBelow(teacher::kDrawCount, [&scripted] { return scripted.word(); }));
  EXPECT_EQ(page, sodium);
  EXPECT_EQ(page[0], 296u);  // 0 and 295 were drawn again
  EXPECT_EQ(teacher::uniformBelow(1, [] { return 7u; }), 0u);
}

TEST(DrawnWorkFunction, EachDrawFallsInTheBandTheSeededDrawGivesItsMiddle) {
  std::map<double, std::uint32_t> draws;
  for (std::uint32_t k = 0; k < teacher::kDrawCount; ++k) {
    const double w = teacher::workFunctionForDrawIndex(k);
    // The middle of the k-th thousandth of [0, 1): never on a band's bound.
    EXPECT_EQ(w, model::workFunctionForDraw((k + 0.5) / 1000.0)) << k;
    ++draws[w];
  }
  // Each band is 0,059 wide, the last 0,056: so many of the 1000 draws.
  ASSERT_EQ(draws.size(), model::kWorkFunctionTable.size());
  for (std::size_t band = 0; band < model::kWorkFunctionTable.size(); ++band) {
    EXPECT_EQ(draws[model::kWorkFunctionTable[band]],
              band + 1 < model::kWorkFunctionTable.size() ? 59u : 56u)
        << band;
  }
  EXPECT_EQ(teacher::workFunctionForDrawIndex(teacher::kDrawCount + 5),
            model::kWorkFunctionTable.back());
}

TEST(DrawnWorkFunction, DrawsComeFromTheTableAndVary) {
  std::map<double, int> seen;
  for (int i = 0; i < 400; ++i)
    ++seen[teacher::drawHiddenWorkFunction()];
  for (const auto& [w, count] : seen) {
    EXPECT_NE(std::find(model::kWorkFunctionTable.begin(), model::kWorkFunctionTable.end(), w),
              model::kWorkFunctionTable.end())
        << w;
  }
  // 400 draws over 17 entries: fewer than 10 distinct ones would be a chance
  // far below one in 10^100.
  EXPECT_GE(seen.size(), 10u);
}

}  // namespace
