#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// A rig as authored: bones, slots, skins, clips and boxes, read from the text format in docs/rigs.md. It is shared
// and never changed once read; every skeleton keeps its own pose.

struct RigBone {
  std::string name;
  int parent = -1;  // index of an earlier bone; -1 for a root
  Vec2 position;
  float rotation = 0;  // degrees
  Vec2 scale = kOne;
  float length = 0;
};

/// Slots are drawn in the order the rig lists them.
struct RigSlot {
  std::string name;
  int bone = 0;
  /// Looked up in the skins; empty for none.
  std::string attachment;
  Color color;
};

/// A picture placed on a slot's bone.
struct RigAttachment {
  std::string slot;
  std::string name;
  std::string sprite;
  Vec2 position;
  float rotation = 0;
  Vec2 scale = kOne;
};

/// A named set of attachments. Skins combine: a later one replaces the earlier ones' attachments of the same slot
/// and name, and the skin named "default" lies under all of them.
struct RigSkin {
  std::string name;
  std::vector<RigAttachment> attachments;
};

/// A polygon in a bone's space, for hit areas that follow the pose.
struct RigBox {
  std::string name;
  int bone = 0;
  std::vector<Vec2> points;
};

enum class RigChannel { Rotate, Translate, Scale, Attachment, Color };

/// How a key eases into the next one.
enum class RigCurve { Linear, Smooth, Stepped };

struct RigKey {
  float time = 0;
  Vec2 value;        // rotation in x; position or scale
  Color color;       // for colour keys
  std::string name;  // attachment keys: empty for none
  RigCurve curve = RigCurve::Linear;
};

struct RigTimeline {
  RigChannel channel = RigChannel::Rotate;
  int target = 0;            // a bone, or a slot for attachment and colour keys
  std::vector<RigKey> keys;  // in time order
};

/// Something a clip says at a moment, for game code to act on: a step, a shot, a hit.
struct RigEvent {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string text;
};

struct RigClip {
  std::string name;
  float length = 0;  // seconds
  std::vector<RigTimeline> timelines;
  std::vector<RigEvent> events;  // in time order
};

struct RigData {
  std::string name;
  std::vector<RigBone> bones;  // parents first
  std::vector<RigSlot> slots;
  std::vector<RigSkin> skins;
  std::vector<RigBox> boxes;
  std::vector<RigClip> clips;

  int FindBone(std::string_view bone) const;
  int FindSlot(std::string_view slot) const;
  const RigSkin* FindSkin(std::string_view skin) const;
  const RigClip* FindClip(std::string_view clip) const;
  const RigBox* FindBox(std::string_view box) const;
  /// Whether any clip has an event of this name.
  bool HasEvent(std::string_view event) const;
};

/// Reads the text format. On failure it gives none and adds one line per problem to `problems`, each starting with
/// "file:line: ".
std::shared_ptr<const RigData> ParseRig(std::string_view text, std::string_view file,
                                        std::vector<std::string>& problems);

/// The rigs of the mounted content, read once each.
class Rigs {
 public:
  /// "rig/<name>"; logs an error and gives none if it is missing or wrong.
  static std::shared_ptr<const RigData> Load(std::string_view name);
  /// Forgets what was read, for content that changed.
  static void Clear();
};
