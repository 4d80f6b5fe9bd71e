#include "game/city/eras/era_manager.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(EraManager);

void EraManager::Describe(Fields<EraManager>& f) {
    f.Field("_CurrentEra", &EraManager::_CurrentEra);
    f.Field("_IsTravering", &EraManager::_IsTravering);
}

EraType EraManager::CurrentEra() {
    const auto self = Instance();
    return self ? self->_CurrentEra : EraType::Normal;
}

void EraManager::SetCurrentEra(EraType era) {
    if (const auto self = Instance()) self->_CurrentEra = era;
}

bool EraManager::IsTravering() {
    const auto self = Instance();
    return self && self->_IsTravering;
}

void EraManager::SetIsTravering(bool isTravering) {
    if (const auto self = Instance()) self->_IsTravering = isTravering;
}

}  // namespace game
