#pragma once

#include "support/engine/CanvasTest.h"
#include "ui/dialog/UIManager.h"

namespace Testing {

/// "MainScene" and a pointer, for dialogs that need neither a save nor the economy.
class DialogTest : public CanvasTest {
protected:
    DialogTest() { GetWorld().LoadScene("MainScene"); }

    static Velmora::UIManager& Manager() { return Velmora::UIManager::Instance(); }

    /// A real tap at the centre of the object at a path below the dialog.
    void TapOn(const Velmora::DialogBase& dialog, std::string_view path) {
        const Engine::Object* object = dialog.GetObject().Find(path);
        ASSERT_NE(object, nullptr) << path;
        Tap(object->Transform().WorldBounds().Center() * Engine::Screen::DesignPixelsPerUnit);
    }
};

}  // namespace Testing
