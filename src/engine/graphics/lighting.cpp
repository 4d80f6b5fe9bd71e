/*
 * Decides which atmosphere is in force, and blends one into another. Enabled `Lighting` components
 * stand in a shared list in the order of enabling, and the last of them holds; with none, a
 * fallback does. Describing and blending walk one table of members, so a member left out of that
 * table is neither described nor blended.
 */
#include "engine/graphics/lighting.h"

#include "engine/content/describe.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct LiveLighting {
    std::vector<Lighting*> enabled;
    Atmosphere fallback;
};

void ForEachMember(auto&& visit) {
    visit("sunHeight", &Atmosphere::sunHeight);
    visit("sunBearing", &Atmosphere::sunBearing);
    visit("sunColor", &Atmosphere::sunColor);
    visit("sunIntensity", &Atmosphere::sunIntensity);
    visit("shadowStrength", &Atmosphere::shadowStrength);
    visit("ambientSky", &Atmosphere::ambientSky);
    visit("ambientGround", &Atmosphere::ambientGround);
    visit("skyTop", &Atmosphere::skyTop);
    visit("horizon", &Atmosphere::horizon);
    visit("cloudColor", &Atmosphere::cloudColor);
    visit("clouds", &Atmosphere::clouds);
    visit("stars", &Atmosphere::stars);
    visit("hazeStart", &Atmosphere::hazeStart);
    visit("hazeEnd", &Atmosphere::hazeEnd);
    visit("night", &Atmosphere::night);
    visit("reflectionIntensity", &Atmosphere::reflectionIntensity);
}

}  // namespace

REGISTER_TYPE(Lighting);

void Atmosphere::Describe(Fields<Atmosphere>& f) {
    ForEachMember([&](std::string_view name, auto member) { f.Field(name, member); });
}

Vec3 Atmosphere::ToSun() const {
    // The height is negated because a positive pitch tips forward downwards. At a height and
    // bearing of 0 this is `kForward` itself.
    return Euler(-sunHeight, sunBearing, 0) * kForward;
}

Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t) {
    Atmosphere mixed;
    ForEachMember([&](std::string_view, auto member) { mixed.*member = Lerp(from.*member, to.*member, t); });
    // Must follow the loop, which has blended the bearing as a plain number: halfway from 350 to
    // 10 that is 180, the opposite side of the sky.
    mixed.sunBearing = LerpAngle(from.sunBearing, to.sunBearing, t);
    return mixed;
}

void Lighting::Describe(Fields<Lighting>& f) {
    ForEachMember([&](std::string_view name, auto member) { f.Field(name, member); });
}

Atmosphere& Lighting::Current() {
    LiveLighting& live = Service<LiveLighting>();
    return live.enabled.empty() ? live.fallback : *live.enabled.back();
}

void Lighting::OnEnable() {
    Service<LiveLighting>().enabled.push_back(this);
}

void Lighting::OnDisable() {
    // Taken out from wherever it stands: if it was not the last, the atmosphere in force stays as
    // it was.
    std::erase(Service<LiveLighting>().enabled, this);
}

}  // namespace engine
