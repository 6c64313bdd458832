#pragma once

#include "content/ui/AdLayout.h"
#include "content/ui/MainMenuLayout.h"
#include "content/ui/SignInLayout.h"

#include <vector>

namespace Engine {
class ControlsRouter;
class World;
} // namespace Engine
namespace Quorv::Zindar::Managers {
struct MatchSeams;
class UIManager;
} // namespace Quorv::Zindar::Managers
namespace Quorv::Zindar::Pooling {
class PoolObject;
}

namespace Zindar::Content {

class Sounds;
class TemplateAssembly;

// Puts the interface into the world: the main menu when its scene loads,
// the interface manager over the interface's pools, the house ads, and the
// match flow's interface entries, with every match's touch controls
// reporting to the game's controls router.
class InterfaceWiring {
public:
    // `dressed`: a window's looks for the main menu's cars.
    InterfaceWiring(Engine::World &world, const Sounds &sounds, const TemplateAssembly &templates,
                    Engine::ControlsRouter &controls, bool dressed);

    // Into the main-menu scene under construction.
    void BuildMainMenu(Engine::World &world);
    // The interface manager, handed the pool copies of the interface's
    // templates (`items` by pool identifier).
    void MakeManager(const std::vector<Quorv::Zindar::Pooling::PoolObject *> &items);
    // The house ads, drawn over the match and the menu.
    void BuildAds();
    // Before the first frame: the manager's start may already ask for the nickname window.
    void WireSeams(Quorv::Zindar::Managers::MatchSeams &seams);

    Quorv::Zindar::Managers::UIManager *Manager() const { return _ui; }

private:
    Engine::World &_world;
    const Sounds &_sounds;
    const TemplateAssembly &_templates;
    Engine::ControlsRouter &_controls;
    bool _dressed;
    Ui::MainMenuLayout _mainMenu;
    Ui::SignInLayout _signInLayout;
    Ui::AdLayout _adLayout;
    Quorv::Zindar::Managers::UIManager *_ui = nullptr;
};

} // namespace Zindar::Content
