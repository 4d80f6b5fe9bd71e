#pragma once

#include "engine/ui/canvas.h"
#include "game/shell/ui/selectable_button.h"

namespace game {

/// Buttons that come into reach, and leave it, together.
class SelectableButtonSet : public Behaviour {
public:
    static void Describe(Fields<SelectableButtonSet>& f);

    virtual bool IsOpen() const = 0;
    virtual void SetActive(bool open) = 0;
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    void ClearButtons() { SelectableButtonManager::RemoveButtons(SelectableButtonList); }

    SelectableButtons SelectableButtonList;

protected:
    void OnDisable() override { ClearButtons(); }

private:
    bool acitvateWhenStart = false;
};

/// A panel with a canvas group, which it shows and hides along with its buttons.
class SelectableButtonParent : public SelectableButtonSet {
public:
    static void Describe(Fields<SelectableButtonParent>& f);

    bool IsOpen() const override { return Group().alpha == 1; }
    void SetActive(bool open) override;
    /// Brings the buttons into reach. An empty list is first filled with the buttons below.
    void Setup();

private:
    CanvasGroup& Group() const;

    mutable Ref<CanvasGroup> _CanvasGroup;
};

/// Puts the selection of keys and pad on the first button of a panel that has just been shown, as opening a
/// menu does.
void FocusButtonsOf(const Object& panel);

/// On a panel with a `SelectableButtonParent` that others show and hide: focuses its buttons each time it is
/// shown, `after` seconds of real time later. A panel that comes up in the middle of play waits, so that a
/// press meant for the game as it appears does not choose for the player.
class FocusOnShow : public Behaviour {
public:
    static void Describe(Fields<FocusOnShow>& f);

private:
    void OnEnable() override;

    float after = 0;
};

/// The rows of the settings panel, whose showing is left to others.
class SelectableButtonGroup : public SelectableButtonSet {
public:
    bool IsOpen() const override { return isOpen; }
    void SetActive(bool open) override;
    void Setup();

private:
    void OnDisable() override { Close(); }

    bool isOpen = false;
};

}  // namespace game
