/*
 * Shows the player a notice for each kind of save problem the store reports, the first time that
 * kind arrives.
 */
#include "game/core/save_notice.h"

#include <set>

#include "engine/platform/store.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/main_controller.h"

namespace {

std::string_view MessageFor(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::ReadOnly:
      return GameConstant::MESSAGE_SAVE_LOCKED;
    case SaveProblem::WriteFailed:
    case SaveProblem::None:
      break;
  }
  return GameConstant::MESSAGE_SAVE_FAILED;
}

}  // namespace

void SaveNotice::Watch() {
  Store::OnProblem([told = std::set<SaveProblem>()](SaveProblem problem) mutable {
    // The set lives in the mutable lambda from call to call, and insert gives false for a problem
    // it already holds.
    if (!told.insert(problem).second) return;
    MainController::ShowNoticeWhenSeen(std::string(MessageFor(problem)));
  });
}
