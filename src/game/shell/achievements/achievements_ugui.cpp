/*
 * Shows one achievement row as locked or unlocked, and logs an unlock under the name that the row
 * displays.
 */
#include "game/shell/achievements/achievements_ugui.h"

#include <cerrno>
#include <cstring>
#include <iomanip>
#include <sstream>

#include "engine/content/describe.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "kits/localization/localize.h"

namespace game {

REGISTER_TYPE(AchievementsUGUI);

void AchievementsUGUI::Describe(Fields<AchievementsUGUI>& f) {
    f.Required("title", &AchievementsUGUI::title);
    f.Required("AchievementName", &AchievementsUGUI::AchievementName);
    f.Required("toggle", &AchievementsUGUI::toggle);
    f.Required("secret", &AchievementsUGUI::secret);
    f.Required("colorOn", &AchievementsUGUI::colorOn);
    f.Required("colorOff", &AchievementsUGUI::colorOff);
}

void AchievementsUGUI::Activate(bool active, bool isSecret) {
    toggle->SetOn(active);
    title->SetColor(active ? colorOn : colorOff);
    // An unlocked row loses its cover and a locked secret gets one. A locked row that is not
    // secret keeps its cover as it stands.
    if (active || isSecret) secret->SetActive(!active);
}

std::string AchievementsUGUI::NameTerm() const {
    // The label's object must carry a Localize here, whereas Save2csv can do without one.
    return AchievementName->GetComponent<Localize>()->TermName();
}

void AchievementsUGUI::Save2csv(const std::string& achievementId) const {
    // Refreshed first, so that the text read below is up to date.
    if (const auto localize = AchievementName->GetComponent<Localize>()) localize->Refresh();
    const Environment& environment = Service<Environment>();
    const std::tm now = environment.machine.localTime();
    const std::string path = environment.DataPath("achievement.txt");

    std::ostringstream line;
    // For index 10 the line starts with "SteamACHV_10,", then come the shown name, "True" and the
    // local time. It is put together in full first, so that it goes out in a single append.
    line << achievementId << ',' << AchievementName->Text() << ",True,"
         << std::put_time(&now, "%Y-%m-%d %H:%M:%S") << '\n';
    if (!AppendWholeLine(path, line.str())) LogWarning("cannot write {}: {}", path, std::strerror(errno));
}

}  // namespace game
