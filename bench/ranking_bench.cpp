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

/// What reading a page costs: the frame in which it arrives if it is short, and else the worker thread.
void DecodePage(benchmark::State& state) {
  const std::string page = platform::dumpJson(test::leaderboardPage(static_cast<int>(state.range(0)), 20'000, 1));
  for (auto _ : state) benchmark::DoNotOptimize(Myapi::decodeReply<Myapi::PlayerData>(page));
}
BENCHMARK(DecodePage)->Arg(150)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
