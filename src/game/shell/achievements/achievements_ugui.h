#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "game/game.h"

namespace game {

/// One row of the achievement list.
class AchievementsUGUI : public Behaviour {
public:
    static void Describe(Fields<AchievementsUGUI>& f);

    void Activate(bool active, bool isSecret);
    /// Appends a line to the achievement log. A file that cannot be written is only warned about.
    void Save2csv(const std::string& achievementId) const;
    /// The term of the achievement's shown name.
    std::string NameTerm() const;

private:
    Ref<UIImage> title;
    Ref<UIText> AchievementName;
    Ref<UIToggle> toggle;
    Ref<Object> secret;  // covers the row
    Color colorOn;
    Color colorOff;
};

}  // namespace game
