#pragma once
// What play prints after a command: what changed since the last screen, a line each.
//
//   shown Canvas/Popup            an object became active in the hierarchy (only the topmost)
//   hidden Canvas/Popup
//   label Wallet/Cash "5600"      the text of a label that stayed shown
//   pressable Shop/Buy            a button that stayed shown became pressable, or
//   not pressable Shop/Buy
//   stored SavedCash = 5600       a stored value written (its value now)
//   played click on Audio         a clip played
//   log: +Coin 350                a line of the engine log
//
// A new scene is printed whole instead of its objects' lines.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/ref.hpp"

namespace fl {
class Engine;
class Scene;
}  // namespace fl

namespace fl::console {

class WrittenKeys;

class ChangeTracker {
 public:
  // `writes` may be null: then no stored values are reported.
  explicit ChangeTracker(WrittenKeys* writes = nullptr) : writes_(writes) {}

  // Takes the screen as it is now as seen, so that nothing of it is reported (the log, sounds
  // and stores since the last report still are).
  void take_screen(Engine& engine);
  // The lines of what changed since the last report, then takes everything as seen.
  std::string changes(Engine& engine);

 private:
  struct Seen {
    bool active = false;
    bool has_label = false;
    std::string label;
    int button = -1;  // -1 none, 0 not pressable, 1 pressable
  };
  static Seen look(const Object& o);
  bool same_scene(const Scene* scene) const;
  void objects(const Scene& scene, std::string& out);
  void stored(Engine& engine, std::string& out);

  WrittenKeys* writes_;
  const Scene* scene_ = nullptr;
  Anchor first_object_;        // gone once the scene it belongs to is replaced
  std::vector<Seen> seen_;     // by the scene's object order: objects are only ever added
  std::size_t log_lines_ = 0;  // of the engine log, reported
  std::size_t plays_ = 0;      // of the audio record, reported
};

}  // namespace fl::console
