#pragma once

/// A monster's walking direction, which is also the sign of its facing.
enum class MoveDirection { Left = -1, Right = 1 };
