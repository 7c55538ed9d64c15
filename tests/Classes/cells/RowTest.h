// The fixture of the lists' tests. The hero stands before a monster that he cannot beat, so that
// nothing but the rows changes what the player owns.
#pragma once

#include "Classes/cells/CellAllEquip.h"
#include "Classes/cells/CellArtifact.h"
#include "Classes/cells/CellAutoQuest.h"
#include "Classes/cells/CellCash.h"
#include "Classes/cells/CellEquip.h"
#include "Classes/cells/CellPet.h"
#include "Classes/cells/CellQuest.h"
#include "Classes/cells/CellShop.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"
#include "tests/support/GameTest.h"
#include "tests/support/Wardrobe.h"

// The rows of the live scene, by their ids.
namespace rows {

inline HelloWorld& live()
{
    return *HelloWorld::getInstance();
}
inline ModelCell::CellQuest& quest(int id)
{
    return *live().questCells.at(id - 1);
}
inline ModelCell::CellEquip& weapon(int id)
{
    return *live().equipCells.at(id - 1);
}
inline ModelCell::CellArtifact& artifact(int id)
{
    return *live().artifactCells.at(id - 1);
}
inline ModelCell::CellPet& pet(int id)
{
    return *live().petCells.at(id - 1);
}
inline ModelCell::CellShop& shop(int id)
{
    return *live().shopCells.at(id - 1);
}
inline ModelCell::CellAutoQuest& autoQuest()
{
    return *live().autoQuestCell;
}
inline ModelCell::CellAllEquip& buyAll()
{
    return *live().allEquipCell;
}

inline void collectLabels(const engine::Node& node, std::vector<const engine::Label*>& labels)
{
    if (!node.isVisible())
        return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node);
        label && !label->text().empty())
        labels.push_back(label);
    for (const auto& child : node.children())
        collectLabels(*child, labels);
}

// What can be read on a row, whether or not it is in view.
inline std::vector<const engine::Label*> labelsOf(const engine::Node& row)
{
    std::vector<const engine::Label*> labels;
    collectLabels(row, labels);
    return labels;
}

inline std::vector<std::string> textsOf(const engine::Node& row)
{
    std::vector<std::string> texts;
    for (const engine::Label* label : labelsOf(row))
        texts.push_back(label->text());
    return texts;
}

} // namespace rows

class RowTest : public GameTest {
public:
    using Save = std::map<std::string, std::string>;

    static std::string listOf(const std::vector<int>& numbers)
    {
        std::string list;
        for (const int number : numbers)
            list += (list.empty() ? "" : ",") + std::to_string(number);
        return list;
    }

protected:
    // Starts the game on that tab, and waits for every row's first look at its price.
    void open(std::string_view tab, const Save& save = {})
    {
        prepare({{"k_de", "99"}, {"k_ab", "0"}, {"k_bc", "0"}, {"k_cd", "0"}});
        prepare(save);
        game.setPlain("CLEAR_300_NEW_2", true);
        startPastTutorial();
        game.tap(tab);
        game.wait(0.4);
    }

    // The list that holds a part of a row; null for the fixed rows.
    static engine::ScrollView* listAround(const engine::Node& part)
    {
        for (engine::Node* node = part.parent(); node; node = node->parent()) {
            if (auto* list = dynamic_cast<engine::ScrollView*>(node))
                return list;
        }
        return nullptr;
    }

    // Where a finger finds a part of a row, once its list has brought it nearest to that height.
    static engine::Vec2 reach(const engine::Node& part, float y = 500)
    {
        if (engine::ScrollView* list = listAround(part))
            list->scrollTo(list->scrollPosition() + y - part.worldBounds().centre().y);
        return part.worldBounds().centre();
    }

    void press(const ModelCell::Cell& row) { game.tap(reach(*row.upgradeButton)); }

    std::int64_t gold() const { return savedNumber("k_ab"); }
    std::int64_t keys() const { return savedNumber("k_bc"); }
    std::int64_t gems() const { return savedNumber("k_cd"); }
};
