#pragma once

#include "game/game.h"
#include "game/shell/scheduling/update_order.h"

namespace game {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void UpdateMe() = 0;
    virtual void FixedUpdateMe() = 0;
    virtual void LateUpdateMe() = 0;
};

class IUpdateOrder {
public:
    virtual ~IUpdateOrder() = default;
    virtual int GetUpdateOrder() const = 0;
    virtual void SetUpdateOrder(int value) = 0;
};

/// A behaviour that `UpdateManager` calls, in its update order, while it is enabled. A class with a
/// fixed order sets it in `Awake`; one that overrides `OnEnable` or `OnDisable` calls this one's.
class UpdateFromEx : public Behaviour, public IUpdatable, public IUpdateOrder {
public:
    /// The calls that `UpdateManager` makes; each stops coming once it proves not to be overridden.
    enum class Pass { Update, FixedUpdate, LateUpdate };
    static constexpr size_t kPasses = 3;

    static void Describe(Fields<UpdateFromEx>& f);

    int GetUpdateOrder() const override { return order; }
    void SetUpdateOrder(int value) override { order = value; }

    void UpdateMe() override { MarkUnused(Pass::Update); }
    void FixedUpdateMe() override { MarkUnused(Pass::FixedUpdate); }
    void LateUpdateMe() override { MarkUnused(Pass::LateUpdate); }

    void Call(Pass pass);
    using Behaviour::Uses;
    bool Uses(Pass pass) const { return (unusedPasses & Bit(pass)) == 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static unsigned Bit(Pass pass) { return 1u << static_cast<int>(pass); }
    void MarkUnused(Pass pass) { unusedPasses |= Bit(pass); }

    int order = UpdateOrder::Order0;
    unsigned unusedPasses = 0;
};

/// Any behaviour can be given maps and records in content, so this needs nothing of its own.
using UpdateFromExSerialized = UpdateFromEx;

}  // namespace game
