#pragma once

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class Prefab;
} // namespace Engine

namespace Zindar::Content::Ui {

class IconAtlas;

// The windows' widget trees, as templates: a centred panel over a dimmed
// screen that takes every press, a title, the window's contents and buttons
// large enough for a thumb (1280x720 reference, width and height matched
// half and half). Each copy's PoolObject takes the identifier given here,
// starts hidden and is shown by its window. `atlas` may be null (plain
// shapes) and must outlive the templates, as must `clickSound` (null: the
// buttons are silent).
struct WindowLayouts {
    static constexpr int kWindowSortingOrder = 100; // above the match interface, below the transition
    static constexpr int kBusySortingOrder = 900;   // above every window
    static constexpr int kNicknameCharacterLimit = 16;

    // Title, wrapped message, a left and a right button.
    static std::unique_ptr<Engine::Prefab> MakeGenericPrefab(const std::string &name, int id, const IconAtlas *atlas,
                                                             const Engine::AudioClip *clickSound);
    // "Paused": resume, settings (shown only when the game has a settings
    // window) and quit.
    static std::unique_ptr<Engine::Prefab> MakePausePrefab(const std::string &name, int id, const IconAtlas *atlas,
                                                           const Engine::AudioClip *clickSound);
    // "Settings": music and effects, each a switch and a volume slider, the
    // graphics quality slider with its level's name, the post-processing
    // switch, the privacy policy and close.
    static std::unique_ptr<Engine::Prefab> MakeSettingsPrefab(const std::string &name, int id, const IconAtlas *atlas,
                                                              const Engine::AudioClip *clickSound);
    // First start: a nickname field and confirm.
    static std::unique_ptr<Engine::Prefab> MakeInputNicknamePrefab(const std::string &name, int id,
                                                                   const IconAtlas *atlas,
                                                                   const Engine::AudioClip *clickSound);
    // Main menu: a nickname field, confirm and cancel.
    static std::unique_ptr<Engine::Prefab> MakeEditNicknamePrefab(const std::string &name, int id,
                                                                  const IconAtlas *atlas,
                                                                  const Engine::AudioClip *clickSound);
    // Not pooled: a spinning ring over a dimmed screen that swallows input,
    // on screen from the moment it is copied.
    static std::unique_ptr<Engine::Prefab> MakeBusyIndicatorPrefab(const std::string &name, const IconAtlas *atlas);
};

} // namespace Zindar::Content::Ui
