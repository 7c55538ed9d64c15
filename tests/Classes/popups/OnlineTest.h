// The fixture of the features that talk to a server. The game reaches the stand-in servers until a
// test points it at `server`.
#pragma once

#include "Classes/scene/HelloWorld.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/PageServer.h"

class OnlineTest : public GameTest {
protected:
    static constexpr char kWaiting[] = "少々お待ちください…";
    static constexpr char kNoConnection[] = "インターネット接続を\n確認してください。";
    static constexpr char kSignIn[] = "ログインが必要です。";

    void startInMenu()
    {
        startPastTutorial();
        game.tap("MENU");
    }

    // A tap with no frame after it: whatever request it sends is still unanswered.
    void send(std::string_view buttonName) { game.tapWithinFrame(button(buttonName).centre); }
    static void backWhileWaiting() { engine::stage().releaseKey(engine::Key::Back); }
    void awaitAnswer()
    {
        game.wait(0.2);
        EXPECT_FALSE(shows(kWaiting));
    }
    void ask(std::string_view buttonName)
    {
        send(buttonName);
        EXPECT_TRUE(shows(kWaiting));
        awaitAnswer();
    }

    // Expects a message box with that text and closes it; the empty text expects none.
    void expectMessage(std::string_view text)
    {
        ASSERT_EQ(hasButton("MESSAGE_OK"), !text.empty());
        if (text.empty())
            return;
        EXPECT_TRUE(shows(text)) << testing::PrintToString(texts());
        game.tap("MESSAGE_OK");
    }

    static bool isUnreachable(playtest::Fault fault)
    {
        return fault == playtest::Fault::Down || fault == playtest::Fault::Status500;
    }

    playtest::PageServer server;
};
