// The button that screens build in code, with room for a record of their own.
#pragma once

#include "engine/Controls.h"

#include <any>

namespace hg {

class ButtonExten : public Button {
public:
    static Ptr<ButtonExten> CreateButtonExten() { return std::make_shared<ButtonExten>(); }

    // Null unless the slot holds a T.
    template <class T>
    T* GetProp()
    {
        return std::any_cast<T>(&m_Prop);
    }
    void SetProp(std::any value) { m_Prop = std::move(value); }

    // Only a marker: it changes neither the look nor the touches.
    bool HasGrayFlag() const { return m_GrayFlag; }
    void SetGrayFlag(bool gray) { m_GrayFlag = gray; }

private:
    std::any m_Prop;
    bool m_GrayFlag = false;
};

} // namespace hg
