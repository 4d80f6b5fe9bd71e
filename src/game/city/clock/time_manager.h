#pragma once

#include <map>

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class UIText;
}

namespace game {

/// Calls that are made as the clock enters one minute of the day, every day.
struct Schedule {
    static void Describe(Fields<Schedule>& f);

    std::string name;
    int hour = 0;
    int minute = 0;
    Event<> callMethod;
};

/// The city's clock. It stands still while the game is paused. In a scene without one it is midnight.
class TimeManager : public UpdateFromEx {
public:
    static void Describe(Fields<TimeManager>& f);

    static Ref<TimeManager> Instance();
    /// Goes to that time of the first day. Schedules in between are passed over.
    static void ChangeTime(int hour, int minute);
    static int Hour();
    static int Minute();
    static void SetHour(int hour) { ChangeTime(hour, Minute()); }
    static void SetMinute(int minute) { ChangeTime(Hour(), minute); }
    /// In percent of a day; it goes on past 100.
    static float DayProgress();

private:
    static double Counter();

    void Awake() override;
    void UpdateMe() override;
    void CheckSchedules(Reader& reader);
    void RunSchedule();

    std::string currentTimeText;
    double counter = 0;       // game seconds since the first midnight
    int scheduleCounter = 0;  // the minute of the day that was looked up last
    std::map<int, Schedule> scheduleDict;
    int initialHour = 8;
    float timeScale = 60;  // game seconds to a second of play
    Ref<UIText> timeDisplay;
    std::vector<Schedule> scheduler;
};

}  // namespace game
