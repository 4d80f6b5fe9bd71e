#pragma once

#include "game/game.h"

namespace game {

/// A value that tells its listeners when it is set, after it has been stored.
template <class T>
class Selectable {
public:
    explicit Selectable(T value = {}) : mValue(std::move(value)) {}

    const T& Value() const { return mValue; }
    /// Tells the listeners even when nothing changes.
    void SetValue(T value) {
        mValue = value;
        OnChanged(value);
    }
    void SetValueIfNotEqual(T value) {
        if (!(value == mValue)) SetValue(std::move(value));
    }
    void SetValueWithoutCallback(T value) { mValue = std::move(value); }
    void OnChanged(T value) { mChanged.Invoke(value); }

    Event<T> mChanged;

private:
    T mValue;
};

}  // namespace game
