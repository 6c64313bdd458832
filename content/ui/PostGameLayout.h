#pragma once

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class Prefab;
} // namespace Engine

namespace Zindar::Content::Ui {

class IconAtlas;

// The standings window and its pooled row, as templates. The window is a
// centred panel over a dimmed screen: title, column headings, the table
// (three ranked rows and the user's own row under them when the user is not
// ranked) and quit, double-reward and retry buttons. The row template is
// pooled on its own identifier; the window's table takes its rows from it.
// `atlas` may be null (plain shapes); it and `clickSound` outlive the templates.
struct PostGameLayout {
    static constexpr int kShownRanks = 3;
    static constexpr float kRowHeight = 70.0f; // interface units, row top to row top

    static std::unique_ptr<Engine::Prefab> MakeEntryPrefab(const std::string &name, int id, const IconAtlas *atlas);
    // `entryTemplate` is the row template made above; it outlives this one.
    static std::unique_ptr<Engine::Prefab> MakePostGamePrefab(const std::string &name, int id, const IconAtlas *atlas,
                                                              const Engine::AudioClip *clickSound,
                                                              const Engine::Prefab *entryTemplate);
};

} // namespace Zindar::Content::Ui
