// Rokuzane: in the battle, in the costume room and in the statistics. His own picture is the body;
// head, hands, feet, cape and weapon are layers on it, all animated in step. The ends of his walks
// and swings are what drives the battle on.
#pragma once

#include "Classes/scene/Character.h"
#include "Classes/scene/LiveInstance.h"
#include "Classes/scene/Look.h"

#include <array>

namespace Model {

class Monster;

class Hero : public Character, public LiveInstance<Hero> {
public:
    // Null when the body's picture is missing. The costume room's hero holds the first weapon; the
    // one in the statistics does not become the live instance.
    static engine::Handle<Hero> create(bool costumePreview);
    static engine::Handle<Hero> createWithStatPopup();
    Hero(bool costumePreview, bool unregistered);

    // Dressing. `changeParts` takes effect with the next walk or swing.
    void addParts() override;
    void setMotion();
    void changeParts() { motionDirty = true; }
    // The path of a weapon's frames up to their number, for the rows that show it too.
    static std::string weaponFrames(E_EQUIP weapon, std::string_view motion = "walk");

    // What to run at the end of a swing, a walk and the stairs.
    void setAttackCallBackListener(engine::Action action)
    {
        attackCallBackListener = std::move(action);
    }
    void setMoveCallBackListener(engine::Action action)
    {
        moveCallBackListener = std::move(action);
    }
    void setUpstairsCallBackListener(engine::Action action)
    {
        upstairsCallBackListener = std::move(action);
    }

    // Motions. He walks in from the left on a floor's first step, and on the spot on the others.
    void move() override;
    void moveDungeon(bool walkIn);
    void moveUpstairs();
    void run();                    // on the spot, for ever
    void attack(Monster& monster); // the blow lands as the swing begins
    void heroStopAllAction();

    // Whether the last monster fell to at most one blow of his.
    bool getOneKill() const { return oneKill; }
    void setOneKill(bool wasOneKill) { oneKill = wasOneKill; }

    // The speech bubble, which changes its line every few seconds unless it is given one.
    void talk();
    void setTalk(std::string line);
    void setTalkAuto();
    void showTalk(bool shown);
    void onPostTwitter();

    // Effects around him: a short one, and the princess's buff, which `update` counts down.
    void playEffect(std::string_view frames, float delay = 0, int z = 0);
    void onPrincessBuff(E_PRINCESS_BUFF kind, float seconds);
    void update(float seconds) override;

    E_HERO_STATE heroState = HERO_MOVING;
    E_PRINCESS_BUFF buffKind = BUFF_NONE;

private:
    struct Layer {
        engine::Sprite* sprite = nullptr;
        engine::Frames walk;
        engine::Action swing;
    };

    void beginMotion(E_HERO_STATE state);
    void refreshMotion();
    void walk(bool walkIn, float timeFactor);
    engine::Action walkCycle(const Layer& layer) const;
    engine::Handle<engine::Sprite> addOverBody(engine::Handle<engine::Sprite> sprite, int z);
    void addTalkBubble();
    void endBuff();

    std::array<Layer, 6> layers_; // the body first
    float walkFrameSeconds_ = 0;
    bool motionDirty = false;
    bool oneKill = false;

    engine::Action attackCallBackListener;
    engine::Action moveCallBackListener;
    engine::Action upstairsCallBackListener;

    engine::Handle<Button> talkBubble;
    engine::Handle<engine::Label> talkLabel;
    engine::Handle<engine::Sprite> buffEffect;
    float buffTime = 0;
};

} // namespace Model
