/*
 * Builds the whole game with and without an art book, then inspects the objects it makes. The
 * checks cover which templates have a look, how the cars differ and fit their hit boxes, which way
 * triangles face, and that art leaves the course of a match unchanged. One fixture struct owns the
 * world, the book and the game, and the tests take template copies, cars or the loaded scene from
 * it. Tests that need a running scene first reach the menu, then give player 0 a car, then load
 * the game scene; the seeded match uses an autopilot instead.
 */
#include "app/MainMenuEntry.h"
#include "bots/Autopilot.h"
#include "combat/Car.h"
#include "combat/Pawn.h"
#include "content/ContentTestFiles.h"
#include "content/GameBootstrap.h"
#include "content/art/ArtBook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "support/ReachMenu.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Quorv::Zindar;
using Zindar::Content::GameBootstrap;
using Zindar::Content::Art::ArtBook;
using State = Managers::GameManager::State;

// The shipped game in a world, dressed by an art book or left bare.
struct ShippedGame {
    explicit ShippedGame(bool dressed, int players = 0, float seconds = 0.0f) {
        // Without this the book stays null, and that null pointer handed to the game is what makes
        // a bare one.
        if (dressed) book = std::make_unique<ArtBook>();
        Zindar::Content::MatchSettings options;
        options.players = players;
        options.duration = seconds;
        options.standInNickname = "Player"; // stands in for a signed-up player
        game = std::make_unique<GameBootstrap>(world, options, GameBootstrap::Presentation{book.get(), false});
    }
    void ReachMenu() { Zindar::Testing::ReachMenu(world, *game->Manager()); }
    // The name must be one the game has a prefab for, since the returned object comes from that
    // prefab.
    Engine::GameObject &Asset(const std::string &name) {
        const Engine::Prefab *prefab = game->PrefabNamed(name);
        EXPECT_NE(prefab, nullptr) << name;
        return *prefab->Asset(world);
    }

    // Members are destroyed in reverse order: the game first, then the book, then the world. The
    // game holds on to both of the others, so keep this order of declaration.
    Engine::World world;
    std::unique_ptr<ArtBook> book; // outlives the game that borrows it
    std::unique_ptr<GameBootstrap> game;
};

std::vector<Engine::MeshRenderer *> RenderersOf(const Engine::GameObject &root) {
    std::vector<Engine::MeshRenderer *> out;
    root.GetComponentsInChildren<Engine::MeshRenderer>(out, true);
    return out;
}

struct TemplateCase {
    const char *name;
    bool dressed; // the carriers of pawns and pickups, and the spawners, have no look of their own
};
// The flag is checked both ways: true demands at least one renderer, false demands none. A
// template with no row here is not looked at by the tests that walk this table.
const TemplateCase kTemplates[] = {
    {"Pawn", true},
    {"Motor", false},
    {"Angkot", true},
    {"Bus", true},
    {"Foodtruck", true},
    {"Jeep", true},
    {"Sedan", true},
    {"TukTuk", true},
    {"MovementIndicator", true},
    {"Explosion", true},
    {"CannonBall", true},
    {"Bullet", true},
    {"Cannon", true},
    {"MachineGun", true},
    {"SawBlade", true},
    {"Shield", true},
    {"PickupBody", false},
    {"Armor", true},
    {"RepairKit", true},
    {"ShieldPickup", true},
    {"CannonPickup", true},
    {"MachineGunPickup", true},
    {"SawBladePickup", true},
    {"PickupSpawner0", false},
};

TEST(ArtBook, EveryTemplateCopyWearsALookWithMeshAndMaterialExceptTheCarriers) {
    // Must exist before the game is built, so that complaints made while the shapes are put
    // together are captured too.
    const Zindar::Testing::CapturedLog log;
    ShippedGame dressed(true);
    for (const TemplateCase &c : kTemplates) {
        const std::vector<Engine::MeshRenderer *> renderers = RenderersOf(dressed.Asset(c.name));
        EXPECT_EQ(!renderers.empty(), c.dressed) << c.name;
        for (const Engine::MeshRenderer *renderer : renderers) {
            // An assertion and not an expectation, because the following lines read through the
            // mesh pointer.
            ASSERT_NE(renderer->GetMesh(), nullptr) << c.name;
            EXPECT_FALSE(renderer->GetMesh()->Indices().empty()) << c.name << ": " << renderer->GetMesh()->Name();
            EXPECT_NE(renderer->GetMaterial(), nullptr) << c.name << ": " << renderer->GetMesh()->Name();
        }
    }
    EXPECT_EQ(log.Text(), "") << "every shape builds without a dropped triangle or stream";
}

TEST(ArtBook, HeadlessCopiesStayBare) {
    ShippedGame bare(false);
    for (const TemplateCase &c : kTemplates) EXPECT_TRUE(RenderersOf(bare.Asset(c.name)).empty()) << c.name;
    // Without art the trails keep the View alignment; in a dressed match the last test of this
    // suite finds them Flat.
    const Engine::GameObject &sedan = bare.Asset("Sedan");
    std::vector<Engine::TrailRenderer *> trails;
    sedan.GetComponentsInChildren<Engine::TrailRenderer>(trails, true);
    for (const Engine::TrailRenderer *trail : trails)
        EXPECT_EQ(trail->GetAlignment(), Engine::TrailRenderer::Alignment::View)
            << "skid trails as the template made them";
}

// The paint renderer of a car copy: the one drawn with its type's paint.
const Engine::MeshRenderer *PaintOf(const ArtBook &book, const Engine::GameObject &car) {
    // The match is by material pointer, not by colour, so it relies on the book handing out the
    // same material for a type each time. The car component must sit on the object passed in. The
    // first match wins, and null means nothing wears the paint.
    const auto type = car.GetComponent<Game::Car>()->CarType();
    for (const Engine::MeshRenderer *renderer : RenderersOf(car))
        if (renderer->GetMaterial() == book.Paint(type)) return renderer;
    return nullptr;
}

TEST(ArtBook, TheSixCarsDifferInBodyAndColourAndStayLowPoly) {
    ShippedGame dressed(true);
    // Holds mesh addresses, so two cars sharing one body mesh would collapse into a single entry
    // and the count of six at the end would fail.
    std::set<const Engine::Mesh *> bodies;
    std::set<std::vector<float>> colours;
    for (const Game::Car *car : dressed.game->Cars().Cars()) {
        const Engine::GameObject &root = *car->GetGameObject();
        const Engine::MeshRenderer *paint = PaintOf(*dressed.book, root);
        ASSERT_NE(paint, nullptr) << root.Name();
        bodies.insert(paint->GetMesh());
        const glm::vec4 c = paint->GetMaterial()->Color();
        // Exact colour values without alpha: only identical paints count as the same, so two that
        // are merely close still pass.
        colours.insert({c.r, c.g, c.b});
        EXPECT_GT(dressed.book->CarTriangles(car->CarType()), 100u) << root.Name();
        EXPECT_LT(dressed.book->CarTriangles(car->CarType()), 1500u) << root.Name();

        // the body stays within a hand of its hit box, so what is seen is what is hit
        const glm::vec3 box = car->Data().HitboxSize();
        const Engine::Bounds &bounds = paint->GetMesh()->GetBounds();
        // Width and length are compared as extents, so a box 2 wide allows a body of up to 2.2.
        // Height is compared by the top alone, measured from the mesh's origin; nothing here
        // limits how far the body reaches down.
        EXPECT_LE(bounds.max.x - bounds.min.x, box.x + 0.2f) << root.Name();
        EXPECT_LE(bounds.max.z - bounds.min.z, box.z + 0.2f) << root.Name();
        EXPECT_LE(bounds.max.y, box.y + 0.45f) << root.Name();

        // every moving part of a car is drawn between physics states
        for (const Engine::MeshRenderer *renderer : RenderersOf(root))
            EXPECT_TRUE(renderer->Interpolated()) << root.Name() << ": " << renderer->GetGameObject()->Name();
    }
    // The number of cars is fixed here, so adding a car to the game means raising both counts.
    EXPECT_EQ(bodies.size(), 6u);
    EXPECT_EQ(colours.size(), 6u);
}

TEST(ArtBook, WheelsRideTheTyresTheGameTurns) {
    ShippedGame dressed(true);
    for (const Game::Car *car : dressed.game->Cars().Cars()) {
        const Engine::Transform &root = car->GetGameObject()->GetTransform();
        const bool single = car->CarType() == Game::Car::Type::TukTuk;
        int wheels = 0;
        // Looks at direct children only. A steered tyre sits one level deeper, under a Steering
        // child, while a BackTire child is the tyre itself; other children give null and are
        // skipped unless they are a FrontWheel.
        for (const Engine::Transform *child : root.Children()) {
            const std::string &name = child->GetGameObject()->Name();
            const Engine::Transform *tyre = name == "Steering"   ? child->Find("FrontTire")
                                            : name == "BackTire" ? child
                                                                 : nullptr;
            // The wheel has to hang under the tyre object to count, since that is what makes it
            // turn with the tyre. Two steered and two back tyres with a wheel each make 4; two
            // back wheels and a FrontWheel would make 3.
            if (tyre && tyre->Find("Wheel")) ++wheels;
            if (name == "FrontWheel") ++wheels; // a middle wheel that copies a steered tyre
        }
        EXPECT_EQ(wheels, single ? 3 : 4) << car->GetGameObject()->Name();
    }
}

TEST(ArtBook, EveryTriangleFacesTheWayItsNormalsPoint) {
    ShippedGame dressed(true);
    dressed.ReachMenu();
    dressed.game->Manager()->GetPlayer(0)->SetCar(dressed.game->Cars().Cars().front());
    dressed.game->Manager()->LoadGameScene();
    dressed.world.RunFrames(5);
    // A set, so a mesh shared by several renderers is checked once.
    std::set<const Engine::Mesh *> meshes;
    for (const TemplateCase &c : kTemplates)
        for (const Engine::MeshRenderer *r : RenderersOf(dressed.Asset(c.name))) meshes.insert(r->GetMesh());
    std::vector<Engine::MeshRenderer *> scene;
    dressed.world.FindObjectsOfType(scene, true);
    for (const Engine::MeshRenderer *r : scene) meshes.insert(r->GetMesh());
    EXPECT_GT(meshes.size(), 20u) << "the arena and the wrecks are among them";
    for (const Engine::Mesh *mesh : meshes) {
        const auto &p = mesh->Positions();
        const auto &n = mesh->Normals();
        const auto &index = mesh->Indices();
        int wrong = 0;
        // Three indices make one triangle, so the index count has to be a multiple of three.
        for (std::size_t t = 0; t < index.size(); t += 3) {
            const std::uint32_t a = index[t], b = index[t + 1], c = index[t + 2];
            // The cross product gives the side from which the corners run counter-clockwise. With
            // a at the origin, b at (1,0,0) and c at (0,1,0) it is (0,0,1), and three normals
            // along +z give a dot product of 3. Swapping b and c gives -3. A triangle without area
            // gives 0 and is counted as wrong too.
            const glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
            if (glm::dot(face, n[a] + n[b] + n[c]) <= 0.0f) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << mesh->Name();
    }
}

// A short seeded match as the headless session plays it, and what it leaves.
std::string PlaySeededMatch(bool dressed) {
    // Seeded before the game is built, so that random draws made during construction are the same
    // in both runs as well.
    Engine::Random::Seed(7);
    ShippedGame g(dressed, 6, 12.0f);
    Engine::World &world = g.world;
    {
        Engine::World::ConstructionScope scope(world);
        auto *autopilot = world.CreateGameObject("Autopilot")->AddComponent<Players::Autopilot>();
        autopilot->SetBotData(&g.game->Bots());
        // The autopilot has to survive the loading of the game scene further down, or no one would
        // drive in the match.
        world.DontDestroyOnLoad(autopilot->GetGameObject());
    }
    // This text contains no state number, so the caller's check for a finished match fails and
    // prints it.
    if (!Zindar::App::EnterMainMenu(world, *g.game)) return "no main menu";
    Managers::GameManager &manager = *g.game->Manager();
    manager.LoadGameScene();
    // Gives up after 1800 ticks, so a match that never ends cannot hang the test; the state in the
    // first line of the report then shows it.
    for (int f = 0; f < 60 * 30 && manager.CurrentState() != State::PostGame; ++f)
        world.Tick(Engine::World::kHeadlessFrameTime);
    std::ostringstream out;
    out << static_cast<int>(manager.CurrentState()) << " after " << world.FrameCount() << " frames\n";
    for (const Players::Player *p : manager.SortedPlayers()) {
        out << p->Index() << ' ' << p->Nickname() << ' ' << p->KillCount() << ' ' << p->DamageDealt() << ' '
            << p->CoinsEarned();
        // A player without a pawn at the end simply gets a line without a position, which still
        // has to agree between the two runs.
        if (const Game::Pawn *pawn = p->CurrentPawn()) {
            const glm::vec3 at = pawn->GetTransform()->Position();
            out << " at " << at.x << ',' << at.y << ',' << at.z;
        }
        out << '\n';
    }
    // One last draw from the shared generator. If art had drawn even one number more, the
    // sequences would be out of step here, even if no score or position had changed yet.
    out << "draws " << Engine::Random::Range(0, 1000000);
    return out.str();
}

TEST(ArtBook, ASeededMatchPlaysTheSameWithAndWithoutArt) {
    const std::string bare = PlaySeededMatch(false);
    // The report opens with the state's number followed by " after". Requiring PostGame first
    // keeps two matches that both failed to finish from passing as equal.
    ASSERT_NE(bare.find(std::to_string(static_cast<int>(State::PostGame)) + " after"), std::string::npos) << bare;
    EXPECT_EQ(PlaySeededMatch(true), bare);
}

TEST(ArtBook, InAMatchTheUserIsRingedAndSkidMarksLieOnTheFloor) {
    ShippedGame dressed(true, 4, 60.0f);
    Managers::GameManager &manager = *dressed.game->Manager();
    dressed.ReachMenu();
    manager.GetPlayer(0)->SetCar(dressed.game->Cars().Cars().front());
    manager.LoadGameScene();
    // At most 600 ticks of 1/60 second, which is ten seconds of game time, to get from the loaded
    // scene to the playing state.
    for (int f = 0; f < 600 && manager.CurrentState() != State::Game; ++f) dressed.world.Tick(1.0f / 60.0f);
    ASSERT_EQ(manager.CurrentState(), State::Game);
    dressed.world.RunFrames(3);
    for (int id = 0; id < manager.PlayerCount(); ++id) {
        const Game::Pawn *pawn = manager.GetPlayer(id)->CurrentPawn();
        ASSERT_NE(pawn, nullptr) << id;
        const Engine::Transform *ring = pawn->GetTransform()->Find("UserMarker")->Find("UserRing");
        // Player 0 was given a car by hand above and stands for the user. The ring must exist on
        // every pawn, but be active on that one alone.
        EXPECT_EQ(ring->GetGameObject()->ActiveInHierarchy(), id == 0) << "participant " << id;

        std::vector<Engine::TrailRenderer *> trails;
        pawn->GetCar()->GetGameObject()->GetComponentsInChildren<Engine::TrailRenderer>(trails, true);
        ASSERT_EQ(trails.size(), 2u) << id;
        for (const Engine::TrailRenderer *trail : trails) {
            EXPECT_EQ(trail->GetAlignment(), Engine::TrailRenderer::Alignment::Flat);
            // Both heights are in world space, and the pawn's own origin serves as the floor
            // level.
            EXPECT_NEAR(trail->GetTransform()->Position().y, pawn->GetTransform()->Position().y, 0.05f)
                << "participant " << id << ": where the tyre meets the floor";
        }
    }
}

} // namespace
