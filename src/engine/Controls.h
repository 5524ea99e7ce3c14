// Buttons, bars, sliders and check boxes.
#pragma once

#include "engine/Sprite.h"
#include "engine/Text.h"

namespace hg {

// While pressed it sinks a little, children and all, and shows its pressed picture or darkens.
class Button : public Sprite {
public:
    static Ptr<Button> Create(std::string_view picture, std::string_view pressed = {}, std::string_view disabled = {});
    Button();

    // An empty name leaves that state without a picture of its own.
    void SetPictures(std::string_view picture, std::string_view pressed = {}, std::string_view disabled = {});
    // Shows the disabled picture, or the normal one in grey. It does not change what takes touches.
    void SetDimmed(bool dimmed) { m_Dimmed = dimmed; }
    bool IsDimmed() const { return m_Dimmed; }

    std::string Title() const;
    void SetTitle(std::string_view title);
    // The child that shows the title, made when first asked for.
    Ptr<Label> TitleLabel();

protected:
    void DrawSelf(const Canvas& canvas) override;
    void DrawTree(const Canvas& own, const Canvas& inherited) override;
    void Resized() override;

private:
    const Picture* m_PressedPicture = nullptr;
    const Picture* m_DisabledPicture = nullptr;
    Ptr<Label> m_Title;
    bool m_Dimmed = false;
};

// Shows its picture from the left up to a percentage: cut off, or shortened when it is sliced.
class ProgressBar : public Sprite {
public:
    static Ptr<ProgressBar> Create(std::string_view picture, double percent = 0);
    double Percent() const { return m_Percent; }
    // Kept within 0 to 100.
    void SetPercent(double percent);
    NodeSummary Summary() const override;

protected:
    void DrawSelf(const Canvas& canvas) override;

private:
    double m_Percent = 0;
};

// A bar that the finger can set.
class Slider : public ProgressBar {
public:
    static Ptr<Slider> Create(std::string_view picture, double percent = 0);
    Slider();
    void SetTrack(std::string_view picture);
    void SetKnob(std::string_view picture);
    void OnChange(std::function<void(double percent)> handler) { m_OnChange = std::move(handler); }

protected:
    void DrawSelf(const Canvas& canvas) override;
    Claim TouchBegan(const Touch& touch) override;
    void TouchContinued(const Touch& touch) override;
    void DropCallbacks() override;

private:
    void FollowFinger(Vec2 position);

    const Picture* m_Track = nullptr;
    const Picture* m_Knob = nullptr;
    std::function<void(double)> m_OnChange;
};

// Shows its mark over its picture while selected; a tap toggles it.
class CheckBox : public Sprite {
public:
    static Ptr<CheckBox> Create(std::string_view picture, std::string_view mark);
    CheckBox();
    // Does not call the handler.
    void SetSelected(bool selected) { m_Selected = selected; }
    void OnChange(std::function<void(bool selected)> handler) { m_OnChange = std::move(handler); }
    NodeSummary Summary() const override;

protected:
    void DrawSelf(const Canvas& canvas) override;
    void Tapped() override;
    void DropCallbacks() override;

private:
    const Picture* m_Mark = nullptr;
    bool m_Selected = false;
    std::function<void(bool)> m_OnChange;
};

} // namespace hg
