/*
 * Turns the state of a running match into debug lines and one line of text. Draw empties the
 * renderer's line list, then walks the players and sends each segment through Line, which keeps
 * the count that LinesDrawn reports. The match is only read. Draw has to be called while the
 * overlay is hidden too, since that call is what removes the old lines.
 */
#include "app/DebugOverlay.h"

#include "bots/Bot.h"
#include "combat/DetectionCollider.h"
#include "combat/Pawn.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "match/GameManager.h"
#include "match/Player.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <cstdio>
#include <string_view>

namespace Zindar::App {

using namespace Quorv::Zindar;

namespace {
constexpr glm::vec4 kPathColor{1.0f, 0.85f, 0.1f, 1.0f};
constexpr glm::vec4 kDestinationColor{1.0f, 0.2f, 0.2f, 1.0f};
constexpr glm::vec4 kDetectionColor{0.2f, 0.9f, 1.0f, 1.0f};
constexpr glm::vec4 kSkillReachColor{1.0f, 0.5f, 0.1f, 1.0f};
constexpr glm::vec4 kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec3 kLift{0.0f, 0.3f, 0.0f}; // above the floor markings
constexpr int kCircleSegments = 32;
} // namespace

void DebugOverlay::Line(Engine::Renderer &renderer, glm::vec3 a, glm::vec3 b, glm::vec4 color) {
    renderer.AddDebugLine(a, b, color);
    ++_lines;
}

void DebugOverlay::Circle(Engine::Renderer &renderer, glm::vec3 centre, float radius, glm::vec4 color) {
    // Starts at angle 0 on the +X side and joins 32 chords of 11.25 degrees in the XZ plane; the
    // last one, at 360 degrees, closes the ring.
    glm::vec3 last = centre + glm::vec3(radius, 0.0f, 0.0f);
    for (int i = 1; i <= kCircleSegments; ++i) {
        const float a = glm::radians(360.0f * static_cast<float>(i) / kCircleSegments);
        const glm::vec3 next = centre + glm::vec3(std::cos(a) * radius, 0.0f, std::sin(a) * radius);
        Line(renderer, last, next, color);
        last = next;
    }
}

void DebugOverlay::Draw(Engine::Renderer &renderer, const Managers::GameManager *manager, const FrameTimes &times,
                        float skillDetectionRange) {
    renderer.ClearDebugLines();
    _lines = 0;
    // Comes after the clearing, so switching the overlay off drops its last lines and LinesDrawn
    // falls to 0.
    if (!_visible) return;
    // A frame of 16.7 ms reads as 60 fps; a frame time of zero reads as 0 fps instead of dividing
    // by it.
    const int written = std::snprintf(_text.data(), _text.size(), "frame %.1f ms (%.0f fps)  sim %.1f ms  draw %.1f ms",
                                      static_cast<double>(times.frameMs),
                                      times.frameMs > 0.0f ? 1000.0 / static_cast<double>(times.frameMs) : 0.0,
                                      static_cast<double>(times.simulationMs), static_cast<double>(times.drawingMs));
    if (written > 0)
        renderer.AddDebugText(12, 12, std::string_view(_text.data(), static_cast<std::size_t>(written)), kTextColor);
    if (!manager) return;
    for (int id = 0; id < manager->PlayerCount(); ++id) {
        const Players::Player *player = manager->GetPlayer(id);
        // Everything below starts from the pawn's position, so a player who is not alive or has no
        // pawn is passed over.
        if (!player || player->CurrentState() != Players::Player::State::Alive || !player->CurrentPawn()) continue;
        Game::Pawn &pawn = *player->CurrentPawn();
        const Engine::Transform &t = pawn.GetGameObject()->GetTransform();
        const glm::vec3 at = t.Position() + kLift;
        if (const Game::DetectionCollider *detector = pawn.GetDetectionCollider())
            if (const auto *volume = detector->GetGameObject()->GetComponent<Engine::SphereCollider>())
                Circle(renderer, at, volume->ScaledRadius(), kDetectionColor);
        Line(renderer, at, at + t.Forward() * skillDetectionRange, kSkillReachColor);
        const auto *bot = dynamic_cast<const Players::Bot *>(player);
        // Players that are not bots get just the detection ring and the reach line.
        if (!bot) continue;
        const std::vector<glm::vec3> &corners = bot->PathCorners();
        // Chains the path from the pawn to the first corner and on from corner to corner; with no
        // corners nothing is drawn.
        glm::vec3 from = at;
        for (const glm::vec3 &corner : corners) {
            Line(renderer, from, corner + kLift, kPathColor);
            from = corner + kLift;
        }
        glm::vec3 destination;
        // The destination is read only once TryGet has answered true, so a bot without one gets no
        // marker.
        if (bot->Blackboard() && bot->Blackboard()->TryGet(Players::Bot::DestinationKey, destination)) {
            Line(renderer, at, destination + kLift, kDestinationColor);
            Circle(renderer, destination + kLift, 0.8f, kDestinationColor);
        }
    }
}

} // namespace Zindar::App
