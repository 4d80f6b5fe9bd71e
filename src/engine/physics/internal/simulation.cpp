#include "engine/physics/internal/simulation.h"

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/physics/internal/link.h"

namespace engine::physics {
namespace {

constexpr int kTighteningRounds = 12;
constexpr float kWakingMargin = 0.1f;  // metres

/// Empties a list that may grow while it is worked through.
template <class T, class Visit>
void Drain(std::vector<Ref<T>>& list, Visit visit) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (T* component = list[i].Get()) visit(component->Internal());
    }
    list.clear();
}

}  // namespace

Simulation::Simulation() {
    AddFrameHook(Phase::BeginStep, [this] { BeginStep(); });
    AddFrameHook(Phase::Simulation, [this] { Step(); });
    AddFrameHook(Phase::Contacts, [this] {
        triggers.Deliver();
        collisions.Deliver();
    });
    AddFrameHook(Phase::Interpolation, [this] {
        Sync();
        stepping = false;
        Show(Time::StepFraction());
    });
}

void Simulation::CatchUp() {
    while (!changedBodies.empty() || !changedColliders.empty()) {
        Drain(changedColliders, [](Fixture& fixture) { fixture.CatchUp(); });
        Drain(changedBodies, [](Body& body) { body.CatchUp(); });
    }
    index.Balance();
}

void Simulation::WakeWithin(const Bounds& bounds) {
    index.Within({bounds.min - kWakingMargin, bounds.max + kWakingMargin}, ColliderIndex::kOfBodies,
                 LayerMask::All(), [](const Fixture& fixture) { fixture.body->Wake(); });
}

void Simulation::BeginStep() {
    Sync();
    stepping = true;
    Show(1);
    for (const Ref<Rigidbody>& body : moving) {
        if (body && !body->IsKinematic()) body->Internal().BeginStep();
    }
}

void Simulation::Step() {
    const float step = Time::FixedStep();
    Sync();
    dynamics.ForEachBody([step](Body& body) { body.Prepare(step); });
    for (Link* link : links) link->Prepare(step);

    const std::vector<Body*>& awake = dynamics.Advance(step);
    bool loose = !awake.empty();
    for (int round = 0; loose && round < kTighteningRounds; ++round) {
        loose = false;
        for (Link* link : links) loose |= link->Tighten();
    }
    collisions.Gather(dynamics);

    moving.clear();
    for (Body* body : awake) {
        body->FinishStep();
        moving.emplace_back(body->component);
    }
    Show(1);
    Sync();
    index.Balance();
    triggers.Gather(index);
    ++steps;
}

// Nothing may be waiting for `Sync` here, so that every change that follows is known to be of our making.
void Simulation::Show(float fraction) {
    shownNow.clear();
    for (const Ref<Rigidbody>& body : moving) {
        if (body && body->IsLive() && !body->IsKinematic() && body->Internal().Show(fraction))
            shownNow.push_back(body);
    }
    // A dynamic body is not carried along by the simulated motion of one above it, but a kinematic one is.
    std::vector<Ref<Rigidbody>> carried;
    Drain(changedBodies, [&](Body& body) {
        if (!body.IsDynamic()) return void(carried.emplace_back(body.component));
        if (body.queued && body.ShowAgain()) shownNow.emplace_back(body.component);
    });
    changedBodies.insert(changedBodies.end(), carried.begin(), carried.end());
    // Read only when all have moved: a read after each move would work out every place above it anew.
    for (const Ref<Rigidbody>& body : shownNow) {
        if (body) body->Internal().SeeShown();
    }
}

}  // namespace engine::physics
