/*
 * Turns bones toward a target after the animation has posed them, and takes those turns back
 * before the next solve. One posing hook first restores the bones of the listed solvers, then runs
 * the solvers in list order. A run lets the solver borrow and turn its bones, then blends the
 * result with the borrowed pose by `weight`. Borrowing must come before turning, since a loan
 * records the pose to go back to.
 */
#include "kits/ik/ik_solver.h"

#include <algorithm>
#include <utility>

#include "engine/animation/ik_goals.h"
#include "engine/content/describe.h"
#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kWobbleDamping = 0.2f;     // of critical
constexpr float kWobbleStep = 1.0f / 120;  // seconds
constexpr float kLongestLag = 1;           // metres

/// Turns `bone` so that `tip` swings toward `goal`, ending no more than `limit` degrees from `home`.
void Swing(Object& bone, const Object& tip, Vec3 goal, float weight, Quat home, float limit) {
    TurnBone(bone, tip.Position() - bone.Position(), goal - bone.Position(), weight);
    bone.SetLocalRotation(RotateTowards(home, bone.LocalRotation(), limit));
}

}  // namespace

class IkSystem {
public:
    IkSystem() {
        AddFrameHook(Phase::Posing, [this] {
            // A solver that is no longer live has `listed` cleared as it is dropped, so that
            // `OnEnable` can list it again. Until then, switching it off and on does not add it
            // twice.
            std::erase_if(solvers, [](const Ref<IkSolver>& solver) {
                return !solver || !(solver->listed = solver->IsLive());
            });
            // Backwards, for solvers that share a bone.
            for (auto solver = solvers.rbegin(); solver != solvers.rend(); ++solver) (*solver)->Restore();
            for (const Ref<IkSolver>& solver : solvers) solver->Guard([&] { solver->Run(); });
        });
    }

    std::vector<Ref<IkSolver>> solvers;
};

REGISTER_TYPE(IkSolver);
REGISTER_TYPE(CCDIK);
REGISTER_TYPE(FullBodyIK);

void IkSolver::Describe(Fields<IkSolver>& f) {
    f.Field("target", &IkSolver::target);
    f.Field("weight", &IkSolver::weight);
}

void IkSolver::OnEnable() {
    if (!std::exchange(listed, true)) Service<IkSystem>().solvers.emplace_back(*this);
}

Object& IkSolver::Borrow(Object& bone) {
    loans.push_back({bone, bone.LocalRotation(), bone.LocalRotation()});
    return bone;
}

void IkSolver::Run() {
    if (!target || weight <= 0) return;
    Solve(target->Position());
    for (Loan& loan : loans) {
        loan.bone->SetLocalRotation(Slerp(loan.before, loan.bone->LocalRotation(), weight));
        // Read back rather than computed, since `Restore` compares it exactly.
        loan.after = loan.bone->LocalRotation();
    }
}

// Say solver A turns a bone from r0 to r1, and B then turns it from r1 to r2. Undoing B first
// gives r1, which matches A's `after`, so A can put r0 back. Undoing A first would find r2 and
// leave A's turn in.
void IkSolver::Restore() {
    for (const Loan& loan : loans) {
        if (loan.bone && loan.bone->LocalRotation() == loan.after) loan.bone->SetLocalRotation(loan.before);
    }
    loans.clear();
}

void CCDIK::Describe(Fields<CCDIK>& f) {
    f.Required("bones", &CCDIK::bones);
    f.Field("iterations", &CCDIK::iterations);
    f.Field("maxBend", &CCDIK::maxBend);
    f.Field("wobble", &CCDIK::wobble);
}

void CCDIK::OnEnable() {
    following = false;
    IkSolver::OnEnable();
}

void CCDIK::Solve(Vec3 goal) {
    if (bones.size() < 2) return;
    if (wobble <= 0 || !std::exchange(following, true)) {
        follower = goal;
        followerVelocity = kZero;
    }
    const float rate = 2 * kPi * wobble;
    // A frame of 0.02 s gives three steps of about 0.0067 s, as long frames in one step could make
    // the spring overshoot. A frame of no length gives no steps, so nothing is divided by zero.
    const int steps = static_cast<int>(std::ceil(Time::Delta() / kWobbleStep));
    for (int i = 0; i < steps; ++i) {
        const float step = Time::Delta() / static_cast<float>(steps);
        followerVelocity +=
            ((goal - follower) * rate - followerVelocity * (2 * kWobbleDamping)) * rate * step;
        follower = goal + ClampLength(follower + followerVelocity * step - goal, kLongestLag);
    }

    const size_t joints = bones.size() - 1;
    std::vector<Quat> homes;
    for (size_t i = 0; i < joints; ++i) homes.push_back(Borrow(*bones[i]).LocalRotation());
    for (int pass = 0; pass < iterations; ++pass) {
        // Gentle at first, which spreads the bend along the chain instead of hooking its tip.
        const float pull = static_cast<float>(pass + 1) / static_cast<float>(iterations);
        for (size_t i = joints; i-- > 0;) Swing(*bones[i], *bones.back(), follower, pull, homes[i], maxBend);
    }
}

void FullBodyIK::Describe(Fields<FullBodyIK>& f) {
    f.Required("hand", &FullBodyIK::hand);
    f.Field("spine", &FullBodyIK::spine);
    f.Field("maxLean", &FullBodyIK::maxLean);
}

void FullBodyIK::Solve(Vec3 goal) {
    Object& forearm = Borrow(*hand->Parent());
    Object& upperArm = Borrow(*forearm.Parent());
    const float arm =
        Distance(upperArm.Position(), forearm.Position()) + Distance(forearm.Position(), hand->Position());
    for (const Ref<Object>& bone : spine) {
        // Measured again for each bone, as the lean of the one before has moved the shoulder. With
        // an arm of 0.6 and the goal 0.9 away, 0.3 is lacking and the bone swings at half weight.
        const float lacking = Distance(upperArm.Position(), goal) - arm;
        if (lacking <= 0) break;
        const Quat home = Borrow(*bone).LocalRotation();
        Swing(*bone, upperArm, goal, Clamp01(lacking / arm), home, maxLean);
    }
    SolveLimb(*hand, {.position = goal, .positionWeight = 1});
}

}  // namespace engine
