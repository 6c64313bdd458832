/*
 * Connects the built interface templates to the running world. MakeManager turns template
 * identifiers into pool objects and hands them to a new UIManager, and WireSeams then lets that
 * manager fill in the match flow's entries. MakeManager must come first, since WireSeams uses the
 * manager without a null test.
 */
#include "content/InterfaceWiring.h"

#include "content/Sounds.h"
#include "content/TemplateAssembly.h"
#include "engine/core/World.h"
#include "match/MatchSeams.h"
#include "pooling/PoolObject.h"
#include "ui/Controls.h"
#include "ui/UIManager.h"

#include <utility>

namespace Zindar::Content {

using namespace Quorv::Zindar;

InterfaceWiring::InterfaceWiring(Engine::World &world, const Sounds &sounds, const TemplateAssembly &templates,
                                 Engine::ControlsRouter &controls, bool dressed)
    : _world(world), _sounds(sounds), _templates(templates), _controls(controls), _dressed(dressed) {}

void InterfaceWiring::BuildMainMenu(Engine::World &world) {
    _mainMenu.Build(world, _templates.Atlas(), _sounds.click, _dressed);
}

void InterfaceWiring::MakeManager(const std::vector<Pooling::PoolObject *> &items) {
    // An identifier is a plain index here, with no range check, so `items` must keep the order in
    // which the templates were numbered.
    auto at = [&items](int id) { return items[static_cast<std::size_t>(id)]; };
    const TemplateAssembly::InterfaceIds &ids = _templates.Interface();
    _ui = _world.CreateGameObject("UIManager")->AddComponent<Managers::UIManager>();
    Managers::UIManager::Authored authored;
    authored.controls = at(ids.controls);
    authored.fullscreenText = at(ids.text);
    authored.hud = at(ids.hud);
    authored.inputNicknameWindow = at(ids.inputNickname);
    authored.pauseWindow = at(ids.pause);
    authored.respawn = at(ids.respawn);
    authored.transition = at(ids.transition);
    authored.editNicknameWindow = at(ids.editNickname);
    authored.genericWindow = at(ids.generic);
    authored.postGameWindow = at(ids.postGame);
    authored.settingsWindow = at(ids.settings);
    authored.bufferingObject = _templates.BusyIndicator();
    authored.signInWindow = _signInLayout.Template(_templates.Atlas());
    _ui->SetAuthored(authored);
}

void InterfaceWiring::BuildAds() { _adLayout.Build(_world, _templates.Atlas(), _sounds.click); }

void InterfaceWiring::WireSeams(Managers::MatchSeams &seams) {
    // Goes before the wrapping below, so that a loader the manager sets here is the one wrapped.
    _ui->WireSeams(seams);
    // the controls a match loads report to the game's router
    Managers::UIManager *ui = _ui;
    Engine::ControlsRouter *router = &_controls;
    // The earlier loader is moved into the new one and runs first, because the controls may exist
    // only after it. An empty loader is skipped, and so is a UI without controls. Each further
    // call would add another layer of wrapping.
    seams.loadGameUI = [load = std::move(seams.loadGameUI), ui, router] {
        if (load) load();
        if (UI::Controls *controls = ui->Controls()) controls->SetRouter(router);
    };
}

} // namespace Zindar::Content
