#include <chrono>

#include "engine/ui/text_layout.hpp"
#include "engine/utf8.hpp"
#include "figures.hpp"
#include "net/api/records.hpp"
#include "play/daily_player.hpp"
#include "play/puzzle_player.hpp"
#include "support/loopback_server.hpp"

namespace {

using test::LoopbackServer;

/// The climb from the last row of a page of this length.
void RankingClimb(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string page = platform::dumpJson(test::leaderboardPage(rows, 20'000, 1));
  const LoopbackServer server([&page](const auto&) { return LoopbackServer::Reply{.body = page}; });
  test::Scenario game;
  game.options.render = true;
  game.options.drawEvery = 10;
  game.setSetting("leaderboard_url", server.url());
  test::prepareDaily(game, "P" + std::to_string(rows));
  game.boot();
  test::enterLevel(game);
  test::openDaily(game);
  test::winLevel(game);
  game.waitFor("BtnWorld");
  game.driver().takeStats();
  for (auto _ : state) game.run(4);
  bench::reportView(state, game.driver());
}
BENCHMARK(RankingClimb)->Arg(150)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// 150 names of 48 letters of one script: Latin, CJK ideographs (7,200 different ones), Thai consonants or Arabic
/// letters. The game's font has Latin alone; the others come from the system's fonts, or show as "?" where none has
/// them.
std::vector<std::string> namesIn(int script) {
  struct Letters {
    char32_t first;
    int count;
  };
  constexpr Letters kScripts[] = {{U'a', 26}, {0x4E00, 20'000}, {0x0E01, 46}, {0x0628, 35}};
  const Letters letters = kScripts[script];
  std::vector<std::string> names;
  for (int row = 0; row < 150; ++row) {
    std::u32string name;
    for (int letter = 0; letter < 48; ++letter) name += letters.first + char32_t((row * 48 + letter) % letters.count);
    names.push_back(engine::encodeUtf8(name));
  }
  return names;
}

/// Setting them as the ranking's rows do, in a process that has set no text before, as the first frame of the ranking
/// has to.
void LayOutNames(benchmark::State& state) {
  const std::vector<std::string> names = namesIn(static_cast<int>(state.range(0)));
  engine::prepareFonts();
  benchmark::DoNotOptimize(engine::ui::TextLayout({"Ranking", {268, 38}, 30}));
  for (auto _ : state) {
    for (const std::string& name : names) benchmark::DoNotOptimize(engine::ui::TextLayout({name, {268, 38}, 30}));
  }
}
BENCHMARK(LayOutNames)->ArgName("script")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The same names on the ranking: the longest frame in its first second, drawn.
void RankingNames(benchmark::State& state) {
  const std::vector<std::string> names = namesIn(static_cast<int>(state.range(0)));
  platform::Json page = test::leaderboardPage(150, 20'000, 1);
  for (std::size_t row = 0; row < names.size(); ++row)
    page["data"][row]["name"] = page["data"][row]["userid"] = names[row];
  const std::string body = platform::dumpJson(page);
  const LoopbackServer server([&body](const auto&) { return LoopbackServer::Reply{.body = body}; });
  test::Scenario game;
  game.options.render = true;
  game.setSetting("leaderboard_url", server.url());
  test::prepareDaily(game, "Player");
  game.boot();
  test::enterLevel(game);
  test::openDaily(game);
  std::chrono::duration<double, std::milli> longest{};
  for (auto _ : state) {
    test::winLevel(game);
    for (int shown = 0; shown < 60;) {
      const auto before = std::chrono::steady_clock::now();
      game.frame();
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
      if (game.has("BtnWorld")) longest = std::max(longest, took), ++shown;
    }
  }
  state.counters["longest_frame_ms"] = longest.count();
  state.counters["memory_mb"] = bench::residentMegabytes();
}
BENCHMARK(RankingNames)->ArgName("script")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

/// What reading a page costs: the frame in which it arrives if it is short, and else the worker thread.
void DecodePage(benchmark::State& state) {
  const std::string page = platform::dumpJson(test::leaderboardPage(static_cast<int>(state.range(0)), 20'000, 1));
  for (auto _ : state) benchmark::DoNotOptimize(Myapi::decodeReply<Myapi::PlayerData>(page));
}
BENCHMARK(DecodePage)->Arg(150)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
