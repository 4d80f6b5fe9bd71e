/*
 * Keeps the city's time as a running count of seconds and calls the schedules as their minute
 * comes. The count goes on past midnight, and each reader reduces it to the part of the day it
 * needs. The static functions go through the one stored instance.
 */
#include "game/city/clock/time_manager.h"

#include <set>

#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {
namespace {

// In seconds.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// The key by which schedules are stored and found: 7:30 is 450.
int MinuteOfDay(const Schedule& schedule) {
    return schedule.hour * 60 + schedule.minute;
}

}  // namespace

REGISTER_TYPE(TimeManager);

void Schedule::Describe(Fields<Schedule>& f) {
    f.Field("name", &Schedule::name);
    f.Field("hour", &Schedule::hour);
    f.Field("minute", &Schedule::minute);
    f.Field("callMethod", &Schedule::callMethod);
}

void TimeManager::Describe(Fields<TimeManager>& f) {
    f.Watch("currentTimeText", &TimeManager::currentTimeText);
    f.Field("initialHour", &TimeManager::initialHour);
    f.Field("timeScale", &TimeManager::timeScale);
    f.Field("timeDisplay", &TimeManager::timeDisplay);
    f.Field("scheduler", &TimeManager::scheduler);
    f.Action("ChangeTime", &TimeManager::ChangeTime);
    f.AfterLoad(&TimeManager::CheckSchedules);
}

void TimeManager::CheckSchedules(Reader& reader) {
    std::set<int> taken;
    for (const Schedule& schedule : scheduler) {
        // Schedules of the same minute share a key, and RunSchedule calls just one per minute.
        if (!taken.insert(MinuteOfDay(schedule)).second)
            reader.Error("two schedules at {}:{:02}", schedule.hour, schedule.minute);
    }
}

Ref<TimeManager> TimeManager::Instance() {
    return StoredInstance<TimeManager>::Get();
}

double TimeManager::Counter() {
    const auto clock = Instance();
    // Without a clock the time reads as midnight.
    return clock ? clock->counter : 0;
}

void TimeManager::ChangeTime(int hour, int minute) {
    // Sets the count within the first day, dropping the days gone by.
    if (const auto clock = Instance()) clock->counter = hour * kHour + minute * kMinute;
}

int TimeManager::Hour() {
    // A count of 100000 leaves 13600 of its second day, so the hour is 3; Minute() gives 46.
    return static_cast<int>(Counter()) % kDay / kHour;
}

int TimeManager::Minute() {
    return static_cast<int>(Counter()) % kHour / kMinute;
}

float TimeManager::DayProgress() {
    // In percent of a day and not wrapped: the first noon gives 50, the second 150.
    return static_cast<float>(Counter() / kDay * 100);
}

void TimeManager::Awake() {
    // The first clock stays, so its time survives when another one awakes.
    if (Instance()) {
        Log("Timeかぶったからデストロイ");
        return Destroy(Owner());
    }
    StoredInstance<TimeManager>::Get() = this;
    for (const Schedule& schedule : scheduler) scheduleDict.emplace(MinuteOfDay(schedule), schedule);
    counter = initialHour * kHour;
}

void TimeManager::UpdateMe() {
    counter += Time::Delta() * timeScale;
    if (timeDisplay) {
        currentTimeText = fmt::format("{0:d}:{1:d}", Hour(), Minute());
        timeDisplay->SetText(currentTimeText);
    }
    RunSchedule();
}

// By the minute of the day, or the town would keep the lights of its first night for ever after.
void TimeManager::RunSchedule() {
    const int minute = static_cast<int>(counter) % kDay / kMinute;
    // Many frames fall within one minute, and only the first of them looks for a schedule.
    if (std::exchange(scheduleCounter, minute) == minute) return;
    const auto due = scheduleDict.find(minute);
    if (due == scheduleDict.end()) return;
    due->second.callMethod.Invoke();
    Log("スケジュール：{}", due->second.name);
}

}  // namespace game
