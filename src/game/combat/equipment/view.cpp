#include "engine/content/describe.h"
#include "game/shell/scheduling/update_from_ex.h"

// The engine has a `View` of its own, which the rest of the game must still be able to name.
namespace game::equipment {

/// Keeps its object facing a target.
class View : public UpdateFromEx {
public:
    static void Describe(Fields<View>& f) { f.Required("Target", &View::Target); }

    void LateUpdateMe() override { Owner().LookAt(Target->Position()); }

private:
    Ref<Object> Target;
};

REGISTER_TYPE(View);

}  // namespace game::equipment
