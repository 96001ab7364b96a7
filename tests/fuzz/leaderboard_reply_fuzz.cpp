// A leaderboard server's reply, as the client reads it for a login, an upload and a board.

#include "fuzz/fuzz_support.h"
#include "game/online/leaderboard_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Start();
  const std::string_view body = fuzz::Text(data, size);
  if (const auto login = ReadReply<LoginInfo>(body)) login->Succeeded();
  if (const auto upload = ReadReply<Data>(body)) upload->Succeeded();
  if (const auto board = ReadReply<RankResponse>(body); board && board->Succeeded()) {
    for (const LeaderBoard type : {LeaderBoard::Level, LeaderBoard::Coin, LeaderBoard::Skin}) {
      RankResponse shown = board->data;
      shown.FakeReatime(type);
    }
  }
  return 0;
}
