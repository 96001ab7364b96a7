#pragma once

/// A monster's walking direction, which is also the sign of its facing.
enum class MoveDirection { Left = -1, Right = 1 };

/// The way back: anything but right turns right.
inline MoveDirection Reverse(MoveDirection direction) {
  return direction == MoveDirection::Right ? MoveDirection::Left : MoveDirection::Right;
}
