/*
 * Talks to the leaderboard server in coroutines that send a request, wait for it and read the JSON
 * reply. Login comes first: it fills m_user and sets m_login, without which LoadBoard and
 * UpdateData do nothing. Boards reach listeners through rankEvent, after FakeReatime has put in
 * the player's current numbers, or with no value when the request fails. SaveData and LoadData
 * carry the user between runs through the store. A request status of 0 is treated as no answer.
 */
#include "game/online/leaderboard_manager.h"

#include <algorithm>

#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "game/core/main_model.h"
#include "game/core/online_hooks.h"
#include "services/deployment.h"

REGISTER_COMPONENT(LeaderBoardManager);

namespace {

const std::vector<std::string> kJson{"Content-Type: application/json"};

// The skin figure is the number of unlocked skins, not the id of one; point goes out as 0.
UserDataInfo UserData() {
  return {.level = MainModel::GetMapLevel(),
          .point = 0,
          .skin = static_cast<int>(MainModel::unlockSkins.size()),
          .coin = MainModel::totalCoin};
}

std::string_view OrderBy(LeaderBoard type) {
  switch (type) {
    case LeaderBoard::Level:
      return "level";
    case LeaderBoard::Coin:
      return "coin";
    case LeaderBoard::Skin:
      return "skin";
  }
  return "";
}

}  // namespace

// Reads the fields through the reply type's own Describe. Keys that the client does not know are
// skipped, but a single recorded problem rejects the whole reply. A reply that reads well can
// still be a refusal, so callers check Succeeded next.
template <class T>
std::optional<ResponseInfo<T>> ReadReply(std::string_view body) {
  std::string error;
  const std::optional<Data> data = Data::Parse(body, &error);
  if (!data || !data->IsMap()) return std::nullopt;
  ResponseInfo<T> reply;
  Fields fields;
  reply.Describe(fields);
  std::vector<std::string> problems;
  FieldReader reader{"the leaderboard's reply", nullptr, &problems};
  reader.SkipUnknownFields();
  fields.Read(*data, reader);
  if (!problems.empty()) return std::nullopt;
  return reply;
}

// The template's body is in this source file, so another reply type needs its own line here or it
// will not link.
template std::optional<ResponseInfo<LoginInfo>> ReadReply(std::string_view body);
template std::optional<ResponseInfo<RankResponse>> ReadReply(std::string_view body);
template std::optional<ResponseInfo<Data>> ReadReply(std::string_view body);

// Matches the player by name: a row already there is overwritten, otherwise one is appended. The
// list keeps the server's length: with 10 rows and the player absent, a level or coin board grows
// to 11, is sorted highest first, loses its last row and is numbered 1 to 10. A player who still
// ranks last is the row that goes.
void RankResponse::FakeReatime(LeaderBoard type) {
  const std::size_t count = top_users.size();
  current_user.criteria.coin = MainModel::totalCoin;
  current_user.criteria.level = MainModel::GetMapLevel();
  current_user.criteria.skin = static_cast<int>(MainModel::unlockSkins.size());
  const auto mine = std::ranges::find(top_users, current_user.name, &RankInfo::name);
  if (mine != top_users.end()) {
    *mine = current_user;
  } else {
    top_users.push_back(current_user);
  }
  if (type == LeaderBoard::Level) {
    std::ranges::sort(top_users, std::greater{}, [](const RankInfo& info) { return info.criteria.level; });
  } else if (type == LeaderBoard::Coin) {
    std::ranges::sort(top_users, std::greater{}, [](const RankInfo& info) { return info.criteria.coin; });
  }
  if (top_users.size() > count) top_users.pop_back();
  for (std::size_t i = 0; i < top_users.size(); ++i) top_users[i].rank = static_cast<int>(i + 1);
}

void LeaderBoardManager::OnCreate() {
  Scene::KeepAcrossScenes(object());
  if (!api) api = this;
  m_login = false;
  // The hook can outlive this component, so it looks api up at each call instead of capturing
  // this.
  OnlineHooks::updateLeaderboard = [] {
    if (api) api->UpdateData();
  };
}

// param is appended as it stands, so it must begin with "&" and have its values encoded already,
// as ILoadBoard does.
std::string LeaderBoardManager::GetUrl(std::string_view path, std::string_view param) const {
  const Deployment& deployment = Deployment::Get();
  return deployment.leaderboardHost + std::string(path) + "?package_name=" + Http::Encode(deployment.packageId) +
         std::string(param);
}

void LeaderBoardManager::LoadBoard(LeaderBoard type) {
  if (m_login) Run(ILoadBoard(type));
}

Data UpdateDataRequest::ToData() const {
  const UserDataInfo& c = total_criteria;
  return Data::Map(
      {{"user_id", user_id},
       {"total_criteria", Data::Map({{"level", c.level}, {"point", c.point}, {"skin", c.skin}, {"coin", c.coin}})}});
}

void LeaderBoardManager::UpdateData() {
  if (m_login) Run(IUpdateData());
}

void LeaderBoardManager::SaveData() {
  if (m_user) {
    Store::SetText(
        KEY_USER,
        Data::Map({{"user_id", m_user->user_id}, {"name", m_user->name}, {"avatar", m_user->avatar}}).ToJson());
  }
  if (m_firsTime) Store::SetInt(KEY_READY, 1);
}

void LeaderBoardManager::LoadData() {
  if (Store::Has(KEY_USER)) {
    LoginInfo user;
    Fields fields;
    user.Describe(fields);
    std::vector<std::string> problems;
    FieldReader reader{"the saved leaderboard user", nullptr, &problems};
    reader.SkipUnknownFields();
    // Text that does not parse leaves the user at its defaults, with an empty id, which ILogin
    // sends just as it does with no stored user.
    if (const auto data = Data::Parse(Store::GetText(KEY_USER, "{}"))) fields.Read(*data, reader);
    m_user = user;
  }
  m_firsTime = Store::Has(KEY_READY);
}

// Success stores the user and ends the loop. No answer, or a refusal, waits kRetrySeconds and asks
// again. A reply that ReadReply cannot read ends the login without another try.
Routine LeaderBoardManager::ILogin() {
  while (true) {
    const std::string userId = m_user ? m_user->user_id : std::string();
    const HttpRequest request = Http::Post(GetUrl("/user/login"), LoginRequest{userId}.ToData().ToJson(), kJson);
    co_await request;
    if (request.Status() != 0) {
      const auto reply = ReadReply<LoginInfo>(request.Body());
      if (!reply) co_return;
      if (reply->Succeeded()) {
        // Set before UpdateData, which does nothing while logged out, and before loginEvent, so
        // that listeners can load a board at once.
        m_login = true;
        m_user = reply->data;
        SaveData();
        UpdateData();
        loginEvent.Raise();
        co_return;
      }
      m_login = false;
    }
    co_await RealSeconds(kRetrySeconds);
  }
}

Routine LeaderBoardManager::IUpdateData() {
  if (!m_user) co_return;
  Log::Info("=========Leader Board - Start update data...");
  const Data body = UpdateDataRequest{m_user->user_id, UserData()}.ToData();
  const HttpRequest request = Http::Post(GetUrl("/leaderboard/update"), body.ToJson(), kJson);
  co_await request;
  if (request.Status() == 0) {
    Log::Info("=========Leader Board - Update data error::{}", request.Error());
    co_return;
  }
  const auto reply = ReadReply<Data>(request.Body());
  if (reply && reply->Succeeded()) {
    m_firsTime = true;
    SaveData();
  }
  Log::Info("=========Leader Board - Update data result::{}", request.Body());
}

Routine LeaderBoardManager::ILoadBoard(LeaderBoard type) {
  if (!m_user || !m_login) {
    rankEvent.Raise(type, std::nullopt);
    co_return;
  }
  Log::Info("=========Leader Board - Start get board...");
  const std::string query = "&user_id=" + Http::Encode(m_user->user_id) + "&order_by=" + std::string(OrderBy(type));
  const HttpRequest request = Http::Get(GetUrl("/leaderboard/list", query), {.headers = kJson});
  co_await request;
  if (request.Status() == 0) {
    Log::Info("=========Leader Board - Get board error::{}", request.Error());
    rankEvent.Raise(type, std::nullopt);
    co_return;
  }
  Log::Info("=========Leader Board - Get board result::{}", request.Body());
  auto reply = ReadReply<RankResponse>(request.Body());
  if (!reply) co_return;
  if (!reply->Succeeded()) {
    rankEvent.Raise(type, std::nullopt);
    co_return;
  }
  reply->data.FakeReatime(type);
  rankEvent.Raise(type, reply->data);
}

Routine LeaderBoardManager::IUpdateInfo() {
  if (!m_user) co_return;
  Log::Info("=========Leader Board - Start update info...");
  const Data body = UpdateInfoRequest{m_user->user_id, m_user->name, m_user->avatar}.ToData();
  const HttpRequest request = Http::Post(GetUrl("/user/update"), body.ToJson(), kJson);
  co_await request;
  if (request.Status() == 0) {
    Log::Info("=========Leader Board - Update info error::{}", request.Error());
  } else {
    Log::Info("=========Leader Board - Update info result::{}", request.Body());
  }
}
