#pragma once

/// One frame of the game's life, without the window: the player's program and playtest both drive this.
class Engine {
 public:
  static void RunFrame(float realSeconds);
  /// Runs the quit hooks and destroys every object.
  static void Shutdown();
};
