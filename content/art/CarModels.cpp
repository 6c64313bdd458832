/*
 * Builds the car bodies and the wheel from boxes, leaning slabs and cylinders, in the car's own
 * space with the floor at y = 0. Build picks one body function by type and hands it the hit box
 * size and three mesh builders. The body puts white panels in paint, coloured details in trim and
 * headlight lenses in lamps. Widths, lengths and roof heights follow the hit box, while sills,
 * lamps and many insets are fixed metres, so a box of very different size needs those numbers
 * adjusted. No state is kept between calls.
 */
#include "content/art/CarModels.h"

#include "content/art/MeshBuilder.h"

namespace Zindar::Content::Art {

using Type = Quorv::Zindar::Game::Car::Type;

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kGlass{0.1f, 0.14f, 0.2f, 1.0f};
const glm::vec4 kRubber{0.09f, 0.09f, 0.1f, 1.0f};
const glm::vec4 kDark{0.18f, 0.18f, 0.2f, 1.0f};
const glm::vec4 kSteel{0.68f, 0.7f, 0.74f, 1.0f};
const glm::vec4 kTail{0.85f, 0.08f, 0.06f, 1.0f};
const glm::vec4 kCream{0.96f, 0.92f, 0.8f, 1.0f};
const glm::vec4 kYellow{1.0f, 0.82f, 0.12f, 1.0f};
const glm::vec4 kLamp{1.0f, 0.97f, 0.85f, 1.0f};
constexpr float kFloorGap = 0.28f; // underside of the bodies, above the floor

// A box between two opposite corners.
void Span(MeshBuilder &b, glm::vec3 lo, glm::vec3 hi, glm::vec4 c) { b.Box((lo + hi) * 0.5f, hi - lo, c); }

// A slab from y0 to y1 whose ends lean: its bottom runs z0..z1 and its top
// t0..t1, half as wide as `bottomHalf` below and `topHalf` above.
void Cabin(MeshBuilder &b, float y0, float y1, float z0, float z1, float t0, float t1, float bottomHalf, float topHalf,
           glm::vec4 c) {
    // The bottom four corners go round from the left at z0, and the top four repeat that order
    // above them. The awning in Foodtruck and the cowl in TukTuk list their corners the same way,
    // so keep to it when adding a slab.
    const glm::vec3 corners[8] = {{-bottomHalf, y0, z0}, {bottomHalf, y0, z0}, {bottomHalf, y0, z1},
                                  {-bottomHalf, y0, z1}, {-topHalf, y1, t0},   {topHalf, y1, t0},
                                  {topHalf, y1, t1},     {-topHalf, y1, t1}};
    b.Hexahedron(corners, c);
}

// Bumpers at both ends, a pair of headlights and tail lights at `lampY`.
void Ends(const CarModels::Parts &p, float half, float length, float lampY, float lampInset) {
    // Both bumpers reach 0.06 into the body and stand 0.08 proud of it, so no gap shows at the
    // joint. They run from 0.24 to 0.42 above the floor, starting a little lower than the body's
    // underside.
    const float z = length * 0.5f;
    Span(*p.trim, {-half, kFloorGap - 0.04f, z - 0.06f}, {half, kFloorGap + 0.14f, z + 0.08f}, kDark);
    Span(*p.trim, {-half, kFloorGap - 0.04f, -z - 0.08f}, {half, kFloorGap + 0.14f, -z + 0.06f}, kDark);
    for (int side = -1; side <= 1; side += 2) {
        // The inset runs from the body's side to the lamp's centre: a half width of 0.9 with an
        // inset of 0.2 puts the lamps at x = -0.7 and 0.7.
        const float x = static_cast<float>(side) * (half - lampInset);
        p.lamps->Box({x, lampY, z + 0.015f}, {0.3f, 0.15f, 0.04f}, kLamp);
        Span(*p.trim, {x - 0.14f, lampY - 0.06f, -z - 0.03f}, {x + 0.14f, lampY + 0.06f, -z + 0.01f}, kTail);
    }
}

void Angkot(const CarModels::Parts &p, glm::vec3 s) {
    // The body takes 94 % of the hit box's width, and its roof ends 0.2 above the box's height.
    // The layers stack without gaps: panels up to 0.8, glass up to top - 0.08, then the roof.
    const float w = s.x * 0.47f, z = s.z * 0.5f, top = s.y + 0.2f;
    Span(*p.paint, {-w, kFloorGap, -z}, {w, 0.8f, z}, kWhite);
    Cabin(*p.trim, 0.8f, top - 0.08f, -z, z - 0.45f, -z + 0.02f, z - 0.9f, w - 0.02f, w - 0.06f, kGlass);
    Span(*p.paint, {-w + 0.04f, top - 0.08f, -z}, {w - 0.04f, top, z - 0.88f}, kWhite);
    // Each pillar is one slab right across the cabin, not a pair of posts. On either side it
    // stands 0.01 outside the glass at the bottom and 0.05 at the top, where the glass leans in,
    // so its ends show as posts.
    for (float pillar : {-z + 0.05f, -0.45f, 0.3f})
        Span(*p.paint, {-w + 0.01f, 0.8f, pillar - 0.05f}, {w - 0.01f, top - 0.08f, pillar + 0.05f}, kWhite);
    // the livery stripe and the roof rack with its load
    Span(*p.trim, {-w - 0.01f, 0.6f, -z + 0.1f}, {w + 0.01f, 0.7f, z - 0.1f}, kCream);
    for (int side = -1; side <= 1; side += 2) {
        const float x = static_cast<float>(side) * (w - 0.15f);
        Span(*p.trim, {x - 0.03f, top, -z + 0.25f}, {x + 0.03f, top + 0.1f, z - 1.05f}, kDark);
    }
    // The crossbars end flush with the rails at top + 0.1, the height at which both loads begin.
    // Change the three together or the load floats or sinks.
    for (float bar : {-z + 0.3f, -0.4f, z - 1.1f})
        Span(*p.trim, {-w + 0.12f, top + 0.06f, bar - 0.03f}, {w - 0.12f, top + 0.1f, bar + 0.03f}, kDark);
    Span(*p.trim, {-w + 0.2f, top + 0.1f, -z + 0.35f}, {0.1f, top + 0.35f, -z + 0.95f}, {0.55f, 0.35f, 0.2f, 1.0f});
    Span(*p.trim, {-0.05f, top + 0.1f, -0.5f}, {w - 0.22f, top + 0.28f, 0.05f}, {0.25f, 0.42f, 0.62f, 1.0f});
    Ends(p, w, s.z, 0.58f, 0.22f);
}

void Bus(const CarModels::Parts &p, glm::vec3 s) {
    const float w = s.x * 0.48f, z = s.z * 0.5f, top = s.y + 0.15f;
    Span(*p.paint, {-w, kFloorGap, -z}, {w, top, z}, kWhite);
    Span(*p.trim, {-w + 0.05f, top, -z + 0.1f}, {w - 0.05f, top + 0.07f, z - 0.1f}, kCream);
    for (int side = -1; side <= 1; side += 2) {
        const float x = static_cast<float>(side) * w;
        // The window band straddles the side panel, so half of its 0.03 thickness shows. The
        // pillars stand 0.01 further out, or the glass would hide them.
        Span(*p.trim, {x - 0.015f, 1.15f, -z + 0.3f}, {x + 0.015f, top - 0.22f, z - 0.55f}, kGlass);
        // The number of pillars follows the length: a bus 6 long has them from -2.7 to 2.4 in
        // steps of 0.85, seven on each side.
        for (float pillar = -z + 0.3f; pillar <= z - 0.5f; pillar += 0.85f)
            Span(*p.paint, {x - 0.025f, 1.15f, pillar - 0.05f}, {x + 0.025f, top - 0.22f, pillar + 0.05f}, kWhite);
        Span(*p.trim, {x - 0.02f, 0.55f, -z + 0.05f}, {x + 0.02f, 0.68f, z - 0.05f}, kDark);
    }
    // The front and rear panes start at the body's face and stand 0.02 out from it, so they cover
    // the paint instead of sharing its plane and flickering.
    Span(*p.trim, {-w + 0.08f, 0.95f, z}, {w - 0.08f, top - 0.3f, z + 0.02f}, kGlass);
    Span(*p.trim, {-w + 0.2f, top - 0.26f, z}, {w - 0.2f, top - 0.08f, z + 0.03f}, kDark);
    Span(*p.trim, {-w + 0.2f, 1.2f, -z - 0.02f}, {w - 0.2f, top - 0.3f, -z}, kGlass);
    Ends(p, w, s.z, 0.55f, 0.25f);
}

void Foodtruck(const CarModels::Parts &p, glm::vec3 s) {
    const float w = s.x * 0.48f, z = s.z * 0.5f, top = s.y + 0.2f;
    const float cab = z - 1.25f; // where the cab meets the kitchen box
    Span(*p.paint, {-w, kFloorGap, cab}, {w, 0.95f, z}, kWhite);
    // Both rear edges lie at cab, so the glass stands upright against the kitchen box and only the
    // windscreen leans, 0.4 back over a height of 0.5.
    Cabin(*p.trim, 0.95f, 1.45f, cab, z - 0.1f, cab, z - 0.5f, w - 0.03f, w - 0.07f, kGlass);
    Span(*p.paint, {-w + 0.05f, 1.45f, cab}, {w - 0.06f, 1.52f, z - 0.48f}, kWhite);
    Span(*p.paint, {-w, kFloorGap + 0.02f, -z}, {w, top, cab}, kWhite);
    Span(*p.trim, {-w - 0.01f, top - 0.25f, -z - 0.01f}, {w + 0.01f, top - 0.1f, cab + 0.01f}, kCream);
    // the serving hatch on the right, its counter and a striped awning over it
    const float h0 = -z + 0.35f, h1 = cab - 0.3f;
    // The hatch is as long as the truck less 1.9, so the hit box must be longer than that to keep
    // h1 ahead of h0.
    Span(*p.trim, {w, 0.95f, h0}, {w + 0.02f, 1.45f, h1}, kDark);
    Span(*p.trim, {w, 0.9f, h0 - 0.05f}, {w + 0.22f, 0.95f, h1 + 0.05f}, kSteel);
    const int stripes = 6;
    // The stripes share the hatch's length plus 0.1 at either end. A truck 4.7 long has a hatch of
    // 2.8, so each of the six stripes is 0.5 wide. They slope from 1.5 at the wall to 1.28 at the
    // outer edge, red first and white last.
    for (int i = 0; i < stripes; ++i) {
        const float a = h0 - 0.1f + (h1 - h0 + 0.2f) * static_cast<float>(i) / stripes;
        const float b = h0 - 0.1f + (h1 - h0 + 0.2f) * static_cast<float>(i + 1) / stripes;
        const glm::vec3 corners[8] = {{w, 1.5f, a},  {w + 0.6f, 1.28f, a}, {w + 0.6f, 1.28f, b}, {w, 1.5f, b},
                                      {w, 1.54f, a}, {w + 0.6f, 1.32f, a}, {w + 0.6f, 1.32f, b}, {w, 1.54f, b}};
        p.trim->Hexahedron(corners, i % 2 ? kWhite : kTail);
    }
    Span(*p.trim, {-0.45f, top, -0.65f}, {0.45f, top + 0.3f, -0.55f}, kYellow);
    Ends(p, w, s.z, 0.62f, 0.2f);
}

void Jeep(const CarModels::Parts &p, glm::vec3 s) {
    const float w = s.x * 0.47f, z = s.z * 0.5f, rim = 0.95f;
    const float dash = z - 1.05f; // the windscreen, between hood and tub
    Span(*p.paint, {-w + 0.05f, kFloorGap, dash}, {w - 0.05f, 0.9f, z}, kWhite);
    Span(*p.paint, {-w, kFloorGap, -z}, {w, rim, dash}, kWhite);
    // open top: a dark floor, seats and a roll bar seen from above
    Span(*p.trim, {-w + 0.08f, rim, -z + 0.12f}, {w - 0.08f, rim + 0.015f, dash - 0.08f}, kDark);
    for (int side = -1; side <= 1; side += 2) {
        const float x = static_cast<float>(side) * 0.36f;
        Span(*p.trim, {x - 0.2f, rim, dash - 0.6f}, {x + 0.2f, rim + 0.18f, dash - 0.25f}, {0.3f, 0.22f, 0.15f, 1.0f});
        Span(*p.trim, {x - 0.2f, rim, dash - 0.66f}, {x + 0.2f, rim + 0.45f, dash - 0.58f}, {0.3f, 0.22f, 0.15f, 1.0f});
    }
    Span(*p.trim, {-w + 0.1f, rim, -z + 0.15f}, {w - 0.1f, rim + 0.16f, -z + 0.55f}, {0.3f, 0.22f, 0.15f, 1.0f});
    // The dark slab is the whole windscreen frame. The pane lies on its front face only and leaves
    // a dark border of 0.06 at the top and the sides.
    Span(*p.trim, {-w + 0.04f, rim - 0.05f, dash - 0.03f}, {w - 0.04f, 1.42f, dash + 0.03f}, kDark);
    Span(*p.trim, {-w + 0.1f, 1.0f, dash + 0.03f}, {w - 0.1f, 1.36f, dash + 0.05f}, kGlass);
    const float bar = -z + 0.62f;
    for (int side = -1; side <= 1; side += 2) {
        const float x = static_cast<float>(side) * (w - 0.08f);
        Span(*p.trim, {x - 0.04f, rim, bar - 0.04f}, {x + 0.04f, 1.5f, bar + 0.04f}, kDark);
        for (int end = -1; end <= 1; end += 2) {
            // The guards sit over the wheels at 35 % of the length. Their underside at 0.7 is the
            // top of a tyre, twice kWheelRadius, so a new radius or wheel position must be carried
            // over here.
            const float wz = static_cast<float>(end) * s.z * 0.35f;
            // corners in either order make the same box
            Span(*p.trim, {x, 0.7f, wz - 0.42f}, {x + 0.2f * static_cast<float>(side), 0.78f, wz + 0.42f}, kDark);
        }
    }
    Span(*p.trim, {-w + 0.04f, 1.44f, bar - 0.04f}, {w - 0.04f, 1.52f, bar + 0.04f}, kDark);
    // the grille and the spare wheel on the tailgate
    Span(*p.trim, {-0.34f, 0.42f, z}, {0.34f, 0.84f, z + 0.02f}, kDark);
    // Seven slats, from -0.27 to 0.27. The bound of 0.28 leaves room for rounding in the repeated
    // addition, which could otherwise drop the last one.
    for (float slat = -0.27f; slat <= 0.28f; slat += 0.09f)
        Span(*p.trim, {slat - 0.015f, 0.46f, z + 0.02f}, {slat + 0.015f, 0.8f, z + 0.035f}, kSteel);
    // The steel hub is 0.02 longer than the tyre, so it shows on both faces instead of being
    // buried in the rubber.
    p.trim->Cylinder({0.0f, 0.72f, -z - 0.13f}, {0, 0, 1}, 0.3f, 0.22f, 12, kRubber);
    p.trim->Cylinder({0.0f, 0.72f, -z - 0.13f}, {0, 0, 1}, 0.15f, 0.24f, 8, kSteel);
    Ends(p, w, s.z, 0.7f, 0.15f);
}

void Sedan(const CarModels::Parts &p, glm::vec3 s) {
    const float w = s.x * 0.48f, z = s.z * 0.5f, belt = 0.72f, top = s.y + 0.18f;
    Span(*p.paint, {-w, kFloorGap, -z}, {w, belt, z}, kWhite);
    // Front and rear edges of the cabin's top. They leave a roof as long as the car less 2.8, so a
    // shorter hit box would turn the cabin inside out.
    const float t0 = -z + 1.2f, t1 = z - 1.6f;
    Cabin(*p.trim, belt, top - 0.05f, -z + 0.85f, z - 1.15f, t0, t1, w - 0.05f, w - 0.15f, kGlass);
    Span(*p.paint, {-w + 0.16f, top - 0.05f, t0 + 0.02f}, {w - 0.16f, top, t1 - 0.02f}, kWhite);
    const float middle = (t0 + t1) * 0.5f;
    Span(*p.paint, {-w + 0.08f, belt, middle - 0.05f}, {w - 0.08f, top - 0.05f, middle + 0.05f}, kWhite);
    Span(*p.trim, {-w - 0.01f, 0.5f, -z + 0.2f}, {w + 0.01f, 0.54f, z - 0.2f}, kSteel);
    Ends(p, w, s.z, 0.6f, 0.2f);
}

void TukTuk(const CarModels::Parts &p, glm::vec3 s) {
    const float w = s.x * 0.48f, z = s.z * 0.5f, top = s.y + 0.2f;
    const float nose = z - 0.75f; // the driver's cowl starts here
    const glm::vec3 cowl[8] = {{-0.35f, kFloorGap, nose},      {0.35f, kFloorGap, nose}, {0.35f, kFloorGap, z - 0.05f},
                               {-0.35f, kFloorGap, z - 0.05f}, {-0.25f, 1.0f, nose},     {0.25f, 1.0f, nose},
                               {0.25f, 1.0f, z - 0.2f},        {-0.25f, 1.0f, z - 0.2f}};
    p.paint->Hexahedron(cowl, kWhite);
    Span(*p.paint, {-w, kFloorGap, -z}, {w, 0.85f, nose}, kWhite);
    Span(*p.trim, {-w + 0.08f, 0.85f, -z + 0.1f}, {w - 0.08f, 1.0f, -z + 0.6f}, kDark);
    Span(*p.trim, {-w + 0.08f, 0.85f, -z + 0.05f}, {w - 0.08f, 1.3f, -z + 0.15f}, kDark);
    Span(*p.trim, {-0.2f, 0.85f, nose - 0.3f}, {0.2f, 0.98f, nose}, kDark);
    Span(*p.trim, {-0.3f, 1.0f, nose}, {0.3f, 1.42f, nose + 0.04f}, kGlass);
    for (int side = -1; side <= 1; side += 2) {
        const float x = static_cast<float>(side) * (w - 0.05f);
        // The four posts end at top - 0.1, which is 0.02 inside the roof slab, so no gap opens
        // under it.
        Span(*p.trim, {x - 0.03f, 0.85f, nose - 0.02f}, {x + 0.03f, top - 0.1f, nose + 0.04f}, kDark);
        Span(*p.trim, {x - 0.03f, 0.85f, -z + 0.02f}, {x + 0.03f, top - 0.1f, -z + 0.08f}, kDark);
        // the fork round the single front wheel
        const float fx = static_cast<float>(side) * 0.16f;
        // The same 35 % of the length at which the tyres stand. The fork starts at axle height, so
        // it meets the wheel that HasSingleFrontWheel puts in the middle.
        const float wheelZ = s.z * 0.35f;
        Span(*p.trim, {fx - 0.025f, CarModels::kWheelRadius, wheelZ - 0.04f}, {fx + 0.025f, 0.95f, wheelZ + 0.04f},
             kSteel);
    }
    Span(*p.paint, {-w - 0.04f, top - 0.12f, -z - 0.06f}, {w + 0.04f, top, nose + 0.14f}, kWhite);
    Span(*p.trim, {-w - 0.05f, top - 0.15f, -z - 0.07f}, {w + 0.05f, top - 0.1f, nose + 0.15f}, kYellow);
    Span(*p.trim, {-0.32f, 1.04f, nose + 0.14f}, {0.32f, 1.08f, nose + 0.19f}, kDark);
    // The cowl's front leans back, and at this height it is about 0.13 behind z. The lens spans z
    // - 0.135 to z - 0.085, so its back is sunk in the panel and its face stands clear.
    p.lamps->Box({0.0f, 0.66f, z - 0.11f}, {0.24f, 0.16f, 0.05f}, kLamp);
    // The rear bumper and lights are made here rather than by Ends, which would also put a
    // full-width bumper and two headlights across the narrow nose.
    Span(*p.trim, {-w, kFloorGap - 0.04f, -z - 0.08f}, {w, kFloorGap + 0.12f, -z + 0.05f}, kDark);
    for (int side = -1; side <= 1; side += 2)
        Span(*p.trim, {side * (w - 0.1f) - 0.1f, 0.6f, -z - 0.03f}, {side * (w - 0.1f) + 0.1f, 0.7f, -z + 0.01f},
             kTail);
}

} // namespace

glm::vec4 CarModels::PaintColor(Type type) {
    switch (type) {
    case Type::Angkot:
        return {0.08f, 0.72f, 0.62f, 1.0f};
    case Type::Bus:
        return {1.0f, 0.74f, 0.08f, 1.0f};
    case Type::Foodtruck:
        return {0.9f, 0.18f, 0.2f, 1.0f};
    case Type::Jeep:
        return {0.42f, 0.58f, 0.16f, 1.0f};
    case Type::Sedan:
        return {0.18f, 0.38f, 0.95f, 1.0f};
    case Type::TukTuk:
        return {0.78f, 0.26f, 0.86f, 1.0f};
    }
    // Reached only by a value outside the listed types. Build adds nothing for such a value. A new
    // type needs a case in both switches.
    return glm::vec4(1.0f);
}

bool CarModels::HasSingleFrontWheel(Type type) { return type == Type::TukTuk; }

// The builders are borrowed, and each body writes to all three, so none of the pointers may be
// null.
void CarModels::Build(Type type, glm::vec3 s, const Parts &parts) {
    switch (type) {
    case Type::Angkot:
        Angkot(parts, s);
        break;
    case Type::Bus:
        Bus(parts, s);
        break;
    case Type::Foodtruck:
        Foodtruck(parts, s);
        break;
    case Type::Jeep:
        Jeep(parts, s);
        break;
    case Type::Sedan:
        Sedan(parts, s);
        break;
    case Type::TukTuk:
        TukTuk(parts, s);
        break;
    }
}

void CarModels::BuildWheel(MeshBuilder &wheel) {
    // The hub is 0.02 longer than the tyre and so stands out 0.01 on either side.
    wheel.Cylinder(glm::vec3(0.0f), {1, 0, 0}, kWheelRadius, kWheelWidth, 12, kRubber);
    wheel.Cylinder(glm::vec3(0.0f), {1, 0, 0}, 0.2f, kWheelWidth + 0.02f, 8, kSteel);
    // a cross on each hub, so the turning shows
    for (int side = -1; side <= 1; side += 2) {
        // With a width of 0.26 the hub's face is at 0.14 and the cross fills 0.14 to 0.15, so it
        // lies right on the hub. Its arms, 0.36 long, stay within the hub's diameter of 0.4.
        const float x = static_cast<float>(side) * (kWheelWidth * 0.5f + 0.015f);
        wheel.Box({x, 0.0f, 0.0f}, {0.01f, 0.06f, 0.36f}, kDark);
        wheel.Box({x, 0.0f, 0.0f}, {0.01f, 0.36f, 0.06f}, kDark);
    }
}

} // namespace Zindar::Content::Art
