/*
 * Spreads the making of bodies over frames. Add makes a body at once while nobody waits and the
 * count has room, and queues it otherwise. The frame hook resets the count and serves the queue
 * from the front, so twelve deaths at once become four now and four at each of the next two hooks.
 */
#include "game/combat/enemies/body_queue.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "game/combat/enemies/enemy_controller.h"

namespace game {
namespace {

constexpr int kBodiesAFrame = 4;

}  // namespace

BodyQueue::BodyQueue() {
    AddFrameHook(Phase::Tweens, [this] { MakeWaiting(); });
}

void BodyQueue::Add(EnemyController& dead) {
    if (waiting.empty() && made < kBodiesAFrame) {
        ++made;
        return dead.MakeBody();
    }
    if (std::ranges::find(waiting, Ref<EnemyController>(dead)) != waiting.end()) return;
    // It stands still where it died until then.
    dead.SetHelpless(true);
    waiting.emplace_back(dead);
}

void BodyQueue::MakeWaiting() {
    made = 0;
    while (!waiting.empty() && made < kBodiesAFrame) {
        const Ref<EnemyController> dead = waiting.front();
        waiting.pop_front();
        // An enemy that is gone by now uses up none of the frame's four.
        if (!dead) continue;
        ++made;
        dead->MakeBody();
    }
}

}  // namespace game
