/*
 * Builds the tweens that move, turn, scale and shake an object. Most hand Make a function that
 * reads the object's starting value when it runs and returns the Apply function, which sets the
 * placement for a given t. Property, Axis and Along do this for a whole value, one coordinate and
 * a path, given a getter and setter of Object. The lambdas hold the object's address and not this,
 * so a PlacementTweens may be gone before its tweens run.
 */
#include "engine/anim/tween.h"
#include "engine/core/random.h"

// The goal is computed from the starting value, which lets the same code serve absolute and
// relative targets. At t = 1 the goal itself is set, free of rounding in Lerp.
template <class T, class Goal>
Tween PlacementTweens::Property(T (Object::*get)() const, void (Object::*set)(T), float seconds, Goal goal) const {
  return Make(seconds, [=, object = &m_object]() -> Tween::Apply {
    const T from = (object->*get)();
    return [=, to = goal(from)](float t) { (object->*set)(t == 1 ? to : Lerp(from, to, t)); };
  });
}

// Reads the whole value again on each step and replaces one coordinate, so that MoveX and MoveY
// can run together without undoing each other.
Tween PlacementTweens::Axis(Vec2 (Object::*get)() const, void (Object::*set)(Vec2), float Vec2::*axis, float to,
                            float seconds) const {
  return Make(seconds, [=, object = &m_object]() -> Tween::Apply {
    return [=, from = (object->*get)().*axis](float t) {
      Vec2 value = (object->*get)();
      value.*axis = t == 1 ? to : Lerp(from, to, t);
      (object->*set)(value);
    };
  });
}

// The object's own place becomes the first point, so the given points are only the stops after it.
// Path::At clamps t, so an ease that overshoots stops at the ends of the path. The lambda is
// mutable because it inserts into its captured copy.
Tween PlacementTweens::Along(Vec2 (Object::*get)() const, void (Object::*set)(Vec2), std::vector<Vec2> points,
                             float seconds, PathType type) const {
  return Make(seconds, [=, object = &m_object]() mutable -> Tween::Apply {
    points.insert(points.begin(), (object->*get)());
    return [object, set, path = Path(points, type)](float t) { (object->*set)(path.At(t)); };
  });
}

Tween PlacementTweens::Move(Vec2 to, float seconds) const {
  return Property(&Object::Position, &Object::SetPosition, seconds, [to](Vec2) { return to; });
}

Tween PlacementTweens::MoveX(float to, float seconds) const {
  return Axis(&Object::Position, &Object::SetPosition, &Vec2::x, to, seconds);
}

Tween PlacementTweens::MoveY(float to, float seconds) const {
  return Axis(&Object::Position, &Object::SetPosition, &Vec2::y, to, seconds);
}

Tween PlacementTweens::MoveBy(Vec2 offset, float seconds) const {
  return Property(&Object::Position, &Object::SetPosition, seconds, [offset](Vec2 from) { return from + offset; });
}

Tween PlacementTweens::MoveLocal(Vec2 to, float seconds) const {
  return Property(&Object::LocalPosition, &Object::SetLocalPosition, seconds, [to](Vec2) { return to; });
}

Tween PlacementTweens::MoveLocalX(float to, float seconds) const {
  return Axis(&Object::LocalPosition, &Object::SetLocalPosition, &Vec2::x, to, seconds);
}

Tween PlacementTweens::MoveLocalY(float to, float seconds) const {
  return Axis(&Object::LocalPosition, &Object::SetLocalPosition, &Vec2::y, to, seconds);
}

Tween PlacementTweens::MoveLocalBy(Vec2 offset, float seconds) const {
  return Property(&Object::LocalPosition, &Object::SetLocalPosition, seconds,
                  [offset](Vec2 from) { return from + offset; });
}

// Each hop is a parabola on top of the straight line, reaching height halfway. With a count of 2,
// t = 0.25 gives hop 0.5 and 4 * height * 0.25 = height; at t = 1 hop is 0, so the object lands on
// the target.
Tween PlacementTweens::Jump(Vec2 to, float height, int count, float seconds) const {
  return Make(seconds, [=, object = &m_object]() -> Tween::Apply {
    return [=, from = object->Position()](float t) {
      const float hop = std::fmod(t * static_cast<float>(count), 1.0f);
      object->SetPosition(Lerp(from, to, t) + kUp * (4 * height * hop * (1 - hop)));
    };
  });
}

Tween PlacementTweens::FollowPath(std::vector<Vec2> points, float seconds, PathType type) const {
  return Along(&Object::Position, &Object::SetPosition, std::move(points), seconds, type);
}

Tween PlacementTweens::FollowLocalPath(std::vector<Vec2> points, float seconds, PathType type) const {
  return Along(&Object::LocalPosition, &Object::SetLocalPosition, std::move(points), seconds, type);
}

Tween PlacementTweens::Shake(Vec2 strength, float seconds, float shakesPerSecond) const {
  constexpr float kMostDeviation = 60;  // degrees off straight back and forth
  // At least 2, so that one displaced stop lies between the two resting ones. 0.5 seconds at 20
  // per second give 10.
  const int count = static_cast<int>(std::fmax(2, seconds * shakesPerSecond));
  const auto begin = [=, object = &m_object]() -> Tween::Apply {
    // The first and last stops stay at the starting position, so the shake ends where it began.
    std::vector<Vec2> stops(count + 1, object->LocalPosition());
    float angle = Random::Float(0, 360);
    for (int i = 1; i < count; ++i) {
      // Turns by 120 to 240 degrees, so each stop lies roughly opposite the one before.
      angle += 180 + Random::Float(-kMostDeviation, kMostDeviation);
      // Fades towards the end: with a count of 4 the stops get 1, 0.75 and 0.5 of the strength.
      stops[i] += Vec2::FromAngle(angle) * strength * (1 - static_cast<float>(i - 1) / static_cast<float>(count));
    }
    return [=](float t) {
      const float along = Clamp01(t) * static_cast<float>(count);
      // At the end this picks the last piece, where the fraction below becomes 1.
      const int stop = t < 1 ? static_cast<int>(along) % count : count - 1;
      object->SetLocalPosition(Lerp(stops[stop], stops[stop + 1], along - static_cast<float>(stop)));
    };
  };
  return Make(seconds, begin).SetEase(Ease::Linear);
}

Tween PlacementTweens::Scale(Vec2 to, float seconds) const {
  return Property<Vec2>(&Object::LocalScale, &Object::SetLocalScale, seconds, [to](Vec2) { return to; });
}

Tween PlacementTweens::ScaleX(float to, float seconds) const {
  return Axis(&Object::LocalScale, &Object::SetLocalScale, &Vec2::x, to, seconds);
}

Tween PlacementTweens::ScaleY(float to, float seconds) const {
  return Axis(&Object::LocalScale, &Object::SetLocalScale, &Vec2::y, to, seconds);
}

Tween PlacementTweens::Rotate(float to, float seconds) const {
  return Property(&Object::LocalRotation, &Object::SetLocalRotation, seconds,
                  [to](float from) { return from + DeltaAngle(from, to); });
}

// Interpolates the plain numbers, so whole turns count: from 0 to 720 goes round twice.
Tween PlacementTweens::Spin(float to, float seconds) const {
  return Property(&Object::LocalRotation, &Object::SetLocalRotation, seconds, [to](float) { return to; });
}

Tween PlacementTweens::RotateBy(float degrees, float seconds) const {
  return Property(&Object::LocalRotation, &Object::SetLocalRotation, seconds,
                  [degrees](float from) { return from + degrees; });
}

Tween PlacementTweens::Sequence() const { return Make(0, nullptr).SetEase(Ease::Linear); }
