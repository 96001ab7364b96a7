#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/core/enums.h"

struct LoginInfo {
  std::string user_id;
  std::string name;
  int avatar = 0;
  void Describe(Fields& f) { f("user_id", user_id)("name", name)("avatar", avatar); }
};

struct UserDataInfo {
  int level = 0;
  int point = 0;
  int skin = 0;
  int coin = 0;
  void Describe(Fields& f) { f("level", level)("point", point)("skin", skin)("coin", coin); }
};

// What the client sends: JSON objects with these keys, in this order.

struct LoginRequest {
  std::string user_id;  // empty when no user was stored
  Data ToData() const { return Data::Map({{"user_id", user_id}}); }
};

struct UpdateDataRequest {
  std::string user_id;
  UserDataInfo total_criteria;
  Data ToData() const;
};

struct UpdateInfoRequest {
  std::string user_id;
  std::string name;
  int avatar = 0;
  Data ToData() const { return Data::Map({{"user_id", user_id}, {"name", name}, {"avatar", avatar}}); }
};

struct RankInfo {
  std::string name;
  std::string avatar;
  int rank = 0;
  UserDataInfo criteria;
  void Describe(Fields& f) { f("name", name)("avatar", avatar)("rank", rank)("criteria", criteria); }
};

struct RankResponse {
  std::vector<RankInfo> top_users;
  RankInfo current_user;
  void Describe(Fields& f) { f("top_users", top_users)("current_user", current_user); }

  /// Puts the player's standing of now into the list the server sent, and numbers it again.
  void FakeReatime(LeaderBoard type);
};

/// A reply's envelope: success is status 1 with code 0.
template <class T>
struct ResponseInfo {
  int status = 0;
  int code = 0;
  std::string message;
  T data;
  void Describe(Fields& f) { f("status", status)("code", code)("message", message)("data", data); }
  bool Succeeded() const { return status == 1 && code == 0; }
};

/// Reads the body of a server's reply: none unless it is a JSON object whose fields hold what they should. Made for
/// the replies the client reads: `LoginInfo`, `RankResponse` and `Data`.
template <class T>
std::optional<ResponseInfo<T>> ReadReply(std::string_view body);

/// A client for the leaderboard server: JSON over HTTPS to the deployment's host. Nothing starts it in this game, so
/// it stays logged out and sends nothing unless its login is started.
class LeaderBoardManager : public Component {
 public:
  void Describe(Fields& f) override { f.PlacedIn("scene-Loading"); }
  static constexpr std::string_view KEY_USER = "leader_board_user";
  static constexpr std::string_view KEY_READY = "leader_board_ready";

  static inline Ref<LeaderBoardManager> api;
  static inline Event<> loginEvent;
  static inline Event<LeaderBoard, std::optional<RankResponse>> rankEvent;

  void Init() {}
  /// Starts the login, which retries every second until the server answers.
  void Login() { Run(ILogin()); }
  void LoadBoard(LeaderBoard type);
  void UpdateData();
  void UpdateInfo() { Run(IUpdateInfo()); }
  void SaveData();
  void LoadData();
  std::string GetUrl(std::string_view api, std::string_view param = {}) const;

  bool IsLoggedIn() const { return m_login; }

 private:
  static constexpr double kRetrySeconds = 1;

  void OnCreate() override;
  Routine ILogin();
  Routine IUpdateData();
  Routine ILoadBoard(LeaderBoard type);
  Routine IUpdateInfo();

  bool m_login = false;
  bool m_firsTime = false;
  std::optional<LoginInfo> m_user;
};
