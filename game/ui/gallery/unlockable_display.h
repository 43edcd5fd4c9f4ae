#pragma once
// UnlockableDisplay: what every element of the story-unlock tree shares, whatever node it is drawn
// with (a control for the milestones, a line for the edges between them). It holds the unlock key
// the element shows and, each time it is synced, reads the cross-run unlock tree and applies the
// state. An element without a key of its own asks its fallback; with neither it warns
// ("NAME missing unlock path.") and shows as locked.
//
// A mix-in: the node that derives from it forwards its enter and visibility hooks to sync().

#include <string>

namespace zad::game {

class UnlockableDisplay {
public:
  virtual ~UnlockableDisplay() = default;

  // Setting.
  std::string _unlock_path;

  std::string get_unlock_path() const { return _unlock_path; }
  void set_unlock_path(std::string path) { _unlock_path = std::move(path); }

  // The key in use: _unlock_path, else the fallback (empty when there is none).
  std::string unlock_key() const;
  // Reads the unlock tree and applies what it says; `node_name` names the element in the warning.
  void sync(const std::string& node_name);
  bool is_unlocked() const { return _unlocked; }

protected:
  virtual std::string fallback_unlock_path() const { return {}; }
  virtual void apply_unlocked(bool unlocked) {}

private:
  bool _unlocked = false;
};

}  // namespace zad::game
