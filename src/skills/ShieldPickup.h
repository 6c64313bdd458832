#pragma once

#include "skills/Pickupable.h"

namespace Quorv::Zindar::Skills {
class Shield;
}

namespace Quorv::Zindar::Pickupables {

// The shield pickup: gives a car without a shield a bubble that follows it
// for a while. (The bubble itself is Skills::Shield.)
class Shield : public Pickupable {
public:
    void SetAttachment(Skills::Shield *attachment) { _attachment = attachment; } // authored template

    void OnTriggerEnter(Engine::Collider &other) override;

private:
    Skills::Shield *_attachment = nullptr; // template
};

} // namespace Quorv::Zindar::Pickupables
