// What a game implements to be run by the engine, and what it may ask of the process it runs in.
#pragma once

#include "engine/Store.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The bits that the game wants of its drawing surface.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat surfaceFormat() const = 0;
    virtual bool onLaunch() = 0;
    // No frame runs between these two.
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    // Saving has begun to fail. The store keeps all of the progress in memory and keeps trying,
    // at each frame or at each sync; this is called again only once a write has gone through in
    // between.
    virtual void onSavingFails(SaveTrouble /*trouble*/) {}
    // The player asks to close while the save can't be written, and the latest progress would be
    // lost. True when the game asks the player first, and then either calls `quitAnyway` or plays
    // on; false closes at once.
    virtual bool onClosingUnsaved(SaveTrouble /*trouble*/) { return false; }
    // The save went missing in play, and all of the game's progress has been written anew at its
    // path. Called once each time.
    virtual void onSaveWrittenAnew() {}
    // Another file took the place of the save in play, and is not written over: the game's
    // progress is kept in the file at `keptIn` from then on.
    virtual void onSaveKeptElsewhere(const std::string& /*keptIn*/) {}
};

// The time between frames; 1/60 s until set.
void setFrameInterval(double seconds);
// Goes to the background and ends the process once this frame is over, as a close that the player
// asks for: the game is asked first should the save not be written then.
void quit();
// The same, though the save can't be written.
void quitAnyway();
// Opens an http, https or market address outside the game; false for any other.
bool openUrl(std::string_view url);
// Runs `task` on the game thread at the start of the next frame. Any thread may call this.
void post(std::function<void()> task);
// The path of a file in the player's data folder.
std::string writablePath(std::string_view fileName);
// Writes the screen as a PNG into the data folder, then reports how that went and where.
void captureScreen(std::string_view fileName,
                   std::function<void(bool succeeded, const std::string& path)> onDone);

} // namespace engine
