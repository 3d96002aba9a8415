/*
 * Tests the interface from layout text to touches: how a layout is read, refused, bound and
 * arranged, and how presses, drags and clicks find their targets. Each test writes its layouts to
 * a folder of its own, spawns them, and feeds input given in pixels from the middle of the screen.
 * Components defined here write what they hear into one shared string, which is compared with the
 * expected story. Input and layout take effect as frames are played or the scene is arranged, so a
 * check comes after one of these.
 */
#include "engine/assets/content.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene.h"
#include "engine/scene/screens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "support/frames.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

// Shared by all probes and emptied when a fixture is made. Touch takes its content away, so each
// call returns only what that touch caused.
std::string story;

// Writes down each pointer event on its node, and offers Say as the action that a button's click
// attribute can name. A probe that is not enabled leaves touches to others while its action can
// still be called, which the button tests rely on.
struct Probe : Component, PressHandler, ClickHandler, DragHandler {
    void Fields(Binder& b) override {
        // A plain value may be left out of a layout, but a reference may not, hence the Optional
        // for the list.
        b("cancels", cancels).Optional("others", others).Action("Say", this, &Probe::Say);
    }
    void Say(int number) { story += std::to_string(number) + " "; }

    void OnPointerDown(PointerEvent&) override { story += "down "; }
    void OnPointerUp(PointerEvent&) override { story += "up "; }
    void OnPointerClick(PointerEvent&) override { story += "click:" + node->Name() + " "; }
    // With the drag cancelled neither this nor any later drag event is written, so the story shows
    // only the press, its end and perhaps a click.
    void OnBeginDrag(PointerEvent& event) override { cancels ? event.CancelDrag() : void(story += "begin "); }
    void OnDrag(PointerEvent&) override { story += "drag "; }
    void OnEndDrag(PointerEvent&) override { story += "end "; }

    bool cancels = false;
    std::vector<Ref<Node>> others;
};

struct Needy : Component {
    void Fields(Binder& b) override { b("image", image); }

    Ref<Image> image;
};

// As many fields as a test asks for, named f0, f1 …
struct Wordy : Component {
    // Has to be filled before a layout with a Wordy is spawned, as the fields are made from it.
    static inline std::vector<std::string> names;

    void Fields(Binder& b) override {
        // Sized once before the first binding, so that no element moves after its reference has
        // been handed over.
        values.resize(names.size());
        for (size_t index = 0; index < names.size(); ++index)
            b(names[index], values[index]);
    }

    std::vector<int> values;
};

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(Needy);
REGISTER_COMPONENT(Wordy);

// Layouts written on the spot.
struct Interface : testing::Test {
    Interface() {
        story.clear();
        std::filesystem::create_directories(folder / "layouts");
        Content::Mount(folder);
    }
    ~Interface() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& xml) {
        const std::string name = "test" + std::to_string(written++);
        std::ofstream(folder / "layouts" / (name + ".xml")) << xml;
        return name;
    }
    Ref<Node> Spawn(const std::string& xml) { return Layout(Write(xml)).Spawn(); }

    // A finger lands at the first point, given from the middle of the screen, and lifts at the last.
    static std::string Touch(std::initializer_list<Vec2> points) {
        // The points are offsets from the middle, and each gets a frame of its own, the first
        // included, so a list of points becomes a movement over time.
        const Vec2 middle = Display::Size() / 2.0f;
        Input::Press(0, middle + *points.begin());
        for (const Vec2& point : points) {
            Input::Move(0, middle + point);
            PlayFrames();
        }
        Input::Release(0, middle + *std::prev(points.end()));
        // Two frames, as a touch that has ended may still be seen on the second; the next one then
        // starts afresh.
        PlayFrames(2);
        return std::exchange(story, "");
    }

    std::filesystem::path folder = testing::TempDir() + "glimmerfen-layouts-" + std::to_string(getpid());
    // Over the whole process, as the engine keeps every layout it has read by its name.
    static inline int written = 0;
};

TEST_F(Interface, ABadLayoutNamesItsFileLineAndMistakeAndLeavesNothingBehind) {
    // Each case has a single mistake, and only the telling part of its message is compared. Among
    // them are a reference that is bound to nothing, one that matches two nodes, and one to a node
    // without the component asked for.
    const std::pair<std::string, std::string> cases[] = {
        {"<Nonsense/>", "no element Nonsense"},
        {R"(<Node colour="1"/>)", "no attribute colour"},
        {R"(<Node size="big"/>)", "\"big\" is not"},
        {R"(<Image sprite="no/such"/>)", "no/such"},
        {R"(<Button click="Explode"/>)", "action Explode"},
        {"<Needy/>", "image is not bound"},
        {R"(<Needy image="@Gone"/>)", "no node @Gone"},
        {R"(<Needy image="@A"/><Image name="A"/><Image name="A"/>)", "names 2 nodes"},
        {R"(<Needy image="@."/>)", "has no Image"},
        {R"(<Text style="gaudy"/>)", "style \"gaudy\""},
        {R"(<Node use="kit/icon_button"/>)", "parameter icon"},
        {R"(<Node use="kit/card"><Node slot="attic"/></Node>)", "slot \"attic\""},
        {"<Node></Image>", "mismatch"},
    };
    for (const auto& [xml, expected] : cases) {
        // The break after the opening tag puts the mistake on the second line, which the message
        // has to name.
        const std::string name = Write("<Layout>\n" + xml + "</Layout>");
        try {
            Layout(name).Spawn();
            ADD_FAILURE() << xml << " was accepted";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("layouts/" + name + ".xml:2: ")) << message;
            EXPECT_NE(message.find(expected), message.npos) << message;
        }
    }
    // Layouts that fail halfway must take down the nodes that they had already made.
    EXPECT_EQ(Scene::ScreenRoot().ChildCount(), 0);
}

TEST_F(Interface, TemplatesTakeParametersAndSlotsAndKeepTheirNamesToThemselves) {
    const std::string box = Write(R"(<Row><Param name="n" default="1"/><Node repeat="$n" name="Item$i" size="10"/>
                                     <Slot name="end"/></Row>)");
    // The pattern finds only ItemOwn, which the user put into the slot, since the names made
    // inside the template are hidden from it. A path that goes through the box by name still
    // reaches Item1.
    const auto root = Spawn(R"(<Layout active="false"><Probe others="@Item* @Box/Item1"/>
        <Node name="Box" n="3" gap="5" use=")" +
                            box + R"("><Node slot="end" name="ItemOwn" size="20"/></Node></Layout>)");
    Scene::Arrange();
    const auto& others = root->Get<Probe>()->others;
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0]->Name(), "ItemOwn");
    EXPECT_EQ(others[1]->Name(), "Item1");
    // Three items of 10, the slot's node of 20 and three gaps of 5 make 65; the tallest child
    // gives the 20.
    EXPECT_EQ(root->Find("Box")->Size(), Vec2(65, 20)) << "Inactive nodes are laid out too";
}

// An element's own attribute wins over its style's, a style's own over the style it builds on, and a user's over the
// template's root; a parameter's value over its default.
TEST_F(Interface, TheNearestSayingOfAnAttributeWins) {
    const std::string box =
        Write(R"(<Node size="10"><Param name="w" default="3"/><Node name="Inner" size="$w"/></Node>)");
    // Unstyled text has size 28 and a heading 34. The fourth case puts the style after the font to
    // show that the order of attributes does not matter. In the last four the template's root is
    // 10 wide and its inner node 3, unless the user says otherwise.
    const std::pair<std::string, std::pair<std::string, float>> cases[] = {
        {R"(<Text name="N"/>)", {"N", 28}},
        {R"(<Text name="N" style="heading"/>)", {"N", 34}},
        {R"(<Text name="N" style="heading" font="40"/>)", {"N", 40}},
        {R"(<Text name="N" font="41" style="note"/>)", {"N", 41}},
        {R"(<Node name="N" use=")" + box + R"("/>)", {"N", 10}},
        {R"(<Node name="N" size="5" use=")" + box + R"("/>)", {"N", 5}},
        {R"(<Node use=")" + box + R"("/>)", {"Inner", 3}},
        {R"(<Node w="7" use=")" + box + R"("/>)", {"Inner", 7}},
    };
    for (const auto& [xml, expected] : cases) {
        const Ref<Node> root = Spawn("<Layout>" + xml + "</Layout>");
        const Ref<Node> node = root->Find(expected.first);
        ASSERT_TRUE(node) << xml;
        const Ref<Text> text = node->Get<Text>();
        // One number stands for each case: the font size where the node has a text, otherwise its
        // width.
        EXPECT_EQ(text ? text->FontSize() : node->SizeDelta().x, expected.second) << xml;
        root->Destroy();
        PlayFrames();
    }
}

// However many attributes an element has, each reaches its field, and one that nobody reads is refused by its name.
TEST_F(Interface, EveryAttributeOfALongElementIsReadOrRefused) {
    for (const size_t count : {3u, 64u, 70u, 300u}) {
        Wordy::names.clear();
        std::string attributes;
        for (size_t index = 0; index < count; ++index) {
            Wordy::names.push_back("f" + std::to_string(index));
            // The value is seven times the index, so a field that was given another's attribute
            // shows up.
            attributes += fmt::format(R"( f{}="{}")", index, index * 7);
        }
        const Ref<Node> root = Spawn("<Layout><Wordy" + attributes + "/></Layout>");
        const auto& values = root->Get<Wordy>()->values;
        ASSERT_EQ(values.size(), count);
        for (size_t index = 0; index < count; ++index)
            EXPECT_EQ(values[index], static_cast<int>(index * 7)) << count << " attributes, f" << index;
        root->Destroy();
        PlayFrames();

        // The stray attribute comes last, after all the valid ones, and the message is compared
        // whole.
        const std::string name = Write("<Layout>\n<Wordy" + attributes + R"( stray="1"/></Layout>)");
        try {
            Layout(name).Spawn();
            ADD_FAILURE() << "A stray attribute among " << count << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "layouts/" + name + ".xml:2: Wordy has no attribute stray") << count;
        }
    }
    // The names are static and would otherwise shape any Wordy spawned later.
    Wordy::names.clear();
}

// Each reference names the node that it expects by its path from the root.
TEST_F(Interface, AReferenceBindsTheNearestNodeOfItsName) {
    // The search starts below the probe's own node and widens through its ancestors: in the third
    // case B/C/L wins over the L beside B, and in the second nothing is found until A. A pattern
    // gives all its matches in the order of the layout, not sorted. A path may skip levels, as A/L
    // finds A/B/L. With ./ the search stays in the own node, and with ../ it covers everything
    // below the parent.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"(<Node name="A"><Node name="L"/></Node><Node name="B"><Probe others="@L"/><Node name="L"/></Node>)",
         {"B/L"}},
        {R"(<Node name="A"><Node name="L"/></Node><Node name="B"><Node><Probe others="@L"/></Node></Node>)", {"A/L"}},
        {R"(<Node name="B"><Probe others="@L"/><Node name="C"><Node name="L"/></Node></Node><Node name="L"/>)",
         {"B/C/L"}},
        {R"(<Node name="A"><Node name="Lamp2"/><Node name="Lamp1"/></Node><Node name="Lamp"/><Probe others="@Lamp*"/>)",
         {"A/Lamp2", "A/Lamp1", "Lamp"}},
        {R"(<Node name="A"><Node name="L"/></Node><Node name="B"><Node name="L"/></Node><Probe others="@B/L @A/L"/>)",
         {"B/L", "A/L"}},
        {R"(<Node name="A"><Node name="B"><Node name="L"/></Node></Node><Node name="B"/><Probe others="@A/L"/>)",
         {"A/B/L"}},
        {R"(<Node name="L"/><Node name="B"><Node name="L"/></Node><Probe others="@../L"/>)", {"L", "B/L"}},
        {R"(<Node name="B"><Node name="L"/><Probe others="@./L @../L"/></Node><Node name="L"/>)", {"B/L", "B/L", "L"}},
    };
    for (const auto& [xml, expected] : cases) {
        const Ref<Node> root = Spawn("<Layout>" + xml + "</Layout>");
        const auto& others = root->GetInChildren<Probe>()->others;
        std::vector<std::string> paths;
        for (const Ref<Node>& node : others) {
            std::string path = node->Name();
            // Climbs up to the root but leaves it out of the path, so a node directly below it is
            // given by its name alone.
            for (const Node* above = node->Parent().Get(); above && above != root.Get(); above = above->Parent().Get())
                path = above->Name() + "/" + path;
            paths.push_back(path);
        }
        EXPECT_EQ(paths, expected) << xml;
        root->Destroy();
        PlayFrames();
    }
}

TEST_F(Interface, RowsAndColumnsShareRoomAndFollowChanges) {
    const auto column = Spawn(R"(<Column width="200" padding="10" gap="4">
        <Row name="Row" gap="10"><Node name="Fixed" size="50 30"/><Node name="Wide" grow="1" height="10"/></Row>
        <Grid name="Grid" cell="60" gap="10"><Node repeat="3"/></Grid></Column>)");
    Scene::Arrange();
    // Inside the padding 180 are left, where two grid cells of 60 fit on a line, so three cells
    // need two lines and 130. With the row's 30, the gap of 4 and twice the padding that makes
    // 184.
    EXPECT_EQ(column->Size(), Vec2(200, 184));
    // Fixed takes 50 and the gap 10, which leaves 120 for Wide. The column is centred, so Wide
    // runs from -30 to 90, and it stands in the middle of the row's height.
    EXPECT_EQ(column->Find("Wide")->WorldRect(), (Rect{{-30, 62}, {90, 72}}));
    column->Find("Fixed")->SetActive(false);
    column->SetWidth(300);
    Scene::Arrange();
    // Now 280 are left inside. The hidden node takes neither room nor gap, the row shrinks to 10
    // and the three cells fit on one line: 10 + 10 + 4 + 60 + 10 is 94.
    EXPECT_EQ(column->Size(), Vec2(300, 94));
    EXPECT_EQ(column->Find("Wide")->Size().x, 280);
}

TEST_F(Interface, AFieldObjectHearsTapsAndDragsUnlessTheInterfaceCoversIt) {
    const auto root = Spawn(R"(<Layout>
        <Node name="Near" z="-1"><HitArea radius="1"/><Probe/></Node>
        <Node name="Far" at="1 0"><HitArea size="3 1"/><Probe cancels="true"/></Node>
        <Canvas space="camera" layer="Background"><Image blocks="true" size="40" at="0 100"/></Canvas></Layout>)");
    // Near and Far overlap at the middle, and the one with the smaller z gets the touch. A move of
    // 5 is still a click, while 50 begins a drag.
    EXPECT_EQ(Touch({{0, 0}, {5, 0}}), "down up click:Near ");
    // A drag ends with a click even when the finger lifts far away. With the drag cancelled, as
    // for Far below, the click depends on the finger lifting over the object.
    EXPECT_EQ(Touch({{0, 0}, {50, 0}, {0, 600}}), "down begin drag drag up end click:Near ");
    EXPECT_EQ(Touch({{200, 0}, {250, 0}}), "down up click:Far ");
    EXPECT_EQ(Touch({{200, 0}, {200, 400}}), "down up ");
    // The image blocks the touch although its canvas is on the background layer.
    EXPECT_EQ(Touch({{0, 100}}), "");
}

TEST_F(Interface, AButtonHonoursGroupsAndOrderAndSurvivesBeingHiddenForAMoment) {
    // The raw string needs the longer delimiter, as the bracket and quote that end a click
    // attribute would close a plain one.
    const auto root = Spawn(R"xml(<Canvas><Probe enabled="false"/><Group/>
        <Canvas order="1"><Button name="Top" size="100" click="Say(1)"/></Canvas>
        <Button size="100" click="Say(2)"/></Canvas>)xml");
    const auto top = root->Find("Top");
    Input::Press(0, Display::Size() / 2.0f);
    PlayFrames();
    // Hidden and shown again while pressed, the button must still answer the next touch, and with
    // one click only.
    top->SetActive(false);
    top->SetActive(true);
    EXPECT_EQ(Touch({{0, 0}}), "1 ");
    // A button that cannot be used still covers the one beneath it. Only when its canvas is
    // disabled does the lower one hear the touch, and the group then silences that one too.
    top->Get<Button>()->SetInteractable(false);
    EXPECT_EQ(Touch({{0, 0}}), "");
    top->Parent()->Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Touch({{0, 0}}), "2 ");
    root->Get<Group>()->interactable = false;
    EXPECT_EQ(Touch({{0, 0}}), "");
}

// What readers of touches see this frame: each finger's phase and how far right of the middle it is.
std::string Fingers() {
    // Indexed by the touch's phase, so the order has to follow that of the enumeration.
    static const std::vector<std::string> phases{"began", "moved", "stationary", "ended", "canceled"};
    std::string seen;
    for (const Touch& touch : Input::Touches()) {
        const int right = RoundToInt(touch.position.x - Display::Size().x / 2);
        seen += phases[static_cast<size_t>(touch.phase)] + " " + std::to_string(right) + " ";
    }
    return seen;
}

TEST_F(Interface, AClickWithinAFrameIsAnsweredInThatFrameAndItsTouchIsStillSeenOnTwo) {
    const auto root = Spawn(R"(<Canvas><Image name="Pad" size="200" blocks="true"><Probe/></Image></Canvas>)");
    const Vec2 middle = Display::Size() / 2.0f;
    // All four inputs arrive before a single frame is played. The first three give the whole click
    // at once, yet the touch is reported as begun at 0 and only in the next frame as ended at 5,
    // so that code which reads touches by frame sees both.
    Input::Press(0, middle);
    Input::Move(0, middle + Vec2(5, 0));
    Input::Release(0, middle + Vec2(5, 0));
    Input::Press(0, middle);
    PlayFrames();
    EXPECT_EQ(std::exchange(story, ""), "down up click:Pad ");
    EXPECT_EQ(Fingers(), "began 0 ");
    PlayFrames();
    EXPECT_EQ(Fingers(), "ended 5 ");
    EXPECT_EQ(story, "") << "A second press waits until the first touch is over";
    // The second press, held back so far, is delivered in the third frame.
    PlayFrames();
    EXPECT_EQ(std::exchange(story, ""), "down ");
    EXPECT_EQ(Fingers(), "began 0 ");
    Input::Release(0, middle);
    PlayFrames();
    EXPECT_EQ(std::exchange(story, ""), "up click:Pad ");
    EXPECT_EQ(Fingers(), "ended 0 ");
}

// A press beside a field that is being typed into ends the edit before the pressed button hears of it, so that a
// button which the ended edit makes usable, as a form's send button, answers a click that comes within one frame.
TEST_F(Interface, APressBesideAFieldEndsItsEditBeforeThePressedButtonHearsOfIt) {
    const auto root = Spawn(R"xml(<Canvas><Probe enabled="false"/>
        <TextField name="Field" size="200 100" label="@Label"><Text name="Label"/></TextField>
        <Button name="Send" size="100" click="Say(1)" interactable="false"/></Canvas>)xml");
    const Ref<TextField> field = root->Find("Field")->Get<TextField>();
    // Moves the field away from the middle, where the button lies, so that the press below lands
    // beside the field.
    field->node->SetPosition(Vec2(0, 300));
    const Ref<Button> send = root->Find("Send")->Get<Button>();
    // Send starts out unusable and only the end of the edit enables it. The click can therefore
    // give its 1 only if the edit has ended before the press reaches the button.
    field->EditEndedEvent.Add(Application(), [send] { send->SetInteractable(true); });
    field->Focus();
    Input::Type("Fen");
    PlayFrames();
    const Vec2 middle = Display::Size() / 2.0f;
    Input::Press(0, middle);
    Input::Release(0, middle);
    PlayFrames();
    EXPECT_FALSE(field->HasFocus());
    EXPECT_EQ(field->GetText(), "Fen");
    EXPECT_EQ(story, "1 ");
}

TEST_F(Interface, AListTakesDragsFromItsButtonsCoastsAndSpringsBack) {
    const auto root = Spawn(R"xml(<Canvas><Probe enabled="false"/><ScrollView size="200 400">
        <Column anchor="top-stretch"><Button repeat="10" height="100" click="Say($i)"/></Column></ScrollView></Canvas>)xml");
    const auto list = root->GetInChildren<ScrollView>();
    // The window reaches from 200 to -200 and the buttons count from 0, so -150 lies on the
    // fourth, number 3. At -250 there is a button too, but outside the window.
    EXPECT_EQ(Touch({{0, -150}}), "3 ");
    EXPECT_EQ(Touch({{0, -250}}), "") << "What is cut off cannot be touched";
    // The drag starts on a button, but the list takes it over, and no click follows.
    EXPECT_EQ(Touch({{0, -150}, {0, -130}, {0, -110}, {0, -90}}), "");
    const float released = list->NormalizedPosition().y;
    PlaySeconds(3);
    // The position is 1 at the top and 0 at the bottom. Of 1000 in content 400 are shown, so 0.1
    // means that the list coasts on by at least 60 after the finger has lifted.
    EXPECT_LT(list->NormalizedPosition().y, released - 0.1f);

    list->SetNormalizedPosition({0.25f, 0.3f});
    EXPECT_EQ(list->NormalizedPosition(), Vec2(0.25f, 0.3f));
    // From 0.3 it is 420 to the top. Pulling down by 700 goes beyond it, and the list has to
    // spring back.
    Touch({{0, 150}, {0, 100}, {0, -600}});
    EXPECT_GT(list->NormalizedPosition().y, 1);
    PlaySeconds(3);
    EXPECT_NEAR(list->NormalizedPosition().y, 1, 1e-3);
}

// Ten cards of 100 with gaps of 20 under a header of 50, in a window of 400. Let go after a drag of any length, or
// turned by the wheel, the list comes to rest with a card's top on the window's top edge, or at its top.
TEST_F(Interface, AListOfCardsComesToRestOnAWholeCard) {
    const auto root = Spawn(R"xml(<Canvas><Probe enabled="false"/><ScrollView size="200 400">
        <Column anchor="top-stretch" gap="20"><Node name="Header" height="50"/><Node name="Card$i" repeat="10"
        height="100"/></Column></ScrollView></Canvas>)xml");
    const auto list = root->GetInChildren<ScrollView>();
    std::vector<Ref<Node>> cards;
    for (int i = 0; i < 10; ++i)
        cards.push_back(root->Find(fmt::format("Card{}", i)));
    list->RestOn(cards);
    // Names the card whose top is on the window's top edge, within a hundredth. The tops lie 70,
    // 190, 310 and so on below the top of the list, so a list at its very top is told apart first.
    const auto shownFirst = [&]() -> std::string {
        const float top = list->node->WorldRect().max.y;
        if (std::abs(list->Content()->WorldRect().max.y - top) < 0.01f)
            return "top";
        for (const Ref<Node>& card : cards) {
            if (std::abs(card->WorldRect().max.y - top) < 0.01f)
                return card->Name();
        }
        return "none";
    };
    // Slow drags, each from where the last came to rest, ending between cards.
    std::set<std::string> shown;
    // A positive distance moves the finger up and the list onwards, a negative one goes back.
    for (const float distance : {80.0f, 100.0f, 170.0f, 250.0f, -150.0f, -90.0f}) {
        std::vector<Vec2> points;
        // Twenty-one points at 0.05 seconds each make a drag of about a second, slow enough that
        // the place of release matters more than the speed.
        for (int step = 0; step <= 20; ++step)
            points.push_back({0, distance * static_cast<float>(step) / 20});
        const Vec2 middle = Display::Size() / 2.0f;
        Input::Press(0, middle + points.front());
        for (const Vec2& point : points) {
            Input::Move(0, middle + point);
            PlaySeconds(0.05);
        }
        Input::Release(0, middle + points.back());
        PlaySeconds(3);
        EXPECT_NE(shownFirst(), "none") << distance;
        shown.insert(shownFirst());
    }
    // Without this a list that never left its place would pass as well.
    EXPECT_GE(shown.size(), 3) << "The drags reach several cards";
    for (const float notches : {-0.5f, -1.0f, 1.0f, 0.5f, -0.3f}) {
        const float before = list->NormalizedPosition().y;
        Input::TurnWheel(list->node->ScreenRect().Center(), notches);
        PlaySeconds(3);
        EXPECT_NE(shownFirst(), "none") << notches;
        // Even a third of a notch has to reach another resting place and must not fall back to the
        // one that it came from.
        EXPECT_NE(list->NormalizedPosition().y, before) << notches;
    }
}

TEST_F(Interface, ACanvasCoversEveryShapeOfWindowInBothSpaces) {
    const auto canvas = Spawn(R"(<Canvas><Node name="Corner" anchor="top-right"/></Canvas>)")->Get<Canvas>();
    const auto corner = canvas->node->Find("Corner");
    Display::FitInto({360, 840});
    // In the narrow window the canvas is 720 wide and grows in height to keep the shape, two units
    // to a pixel. The corner, measured from the middle, is at half of each.
    EXPECT_EQ(canvas->node->Size(), Vec2(720, 1680));
    EXPECT_EQ(corner->WorldPosition(), Vec2(360, 840));
    Display::FitInto({2000, 640});
    canvas->SetSpace(Canvas::Space::Camera);
    EXPECT_EQ(corner->WorldPosition(), Vec2(3.75f, 5));
    // In a window this wide the picture keeps to 480 by 640 pixels. In camera space that is 7.5 by
    // 10 units, so the corner is at 3.75 and 5.
    EXPECT_EQ(corner->ScreenPosition(), Vec2(480, 640));
}

TEST_F(Interface, AHeldScreenWaitsAndOnlyKeptNodesOutliveTheLast) {
    Screens::Define({{"First", Write("<Layout/>")}, {"Second", Write("<Layout/>")}});
    Screens::Load(0);
    PlayFrames(2);
    // Made after the first screen has come up, so both nodes belong to its time, and only the call
    // below separates their fates.
    const auto kept = Node::Create("kept"), lost = Node::Create("lost");
    kept->KeepAcrossScreens();
    const auto load = Screens::Load("Second", Screens::Activation::Held);
    PlayFrames(10);
    // A held load stops at 0.9 however many frames pass, and the old screen stays current until
    // activation is allowed.
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_EQ(Screens::CurrentName(), "First");
    Screens::AllowActivation();
    PlayFrames();
    // The reference to the node that was not kept reads as null once the first screen is gone.
    EXPECT_TRUE(load.IsDone() && kept && !lost);
}

TEST(Layouts, EveryShippedLayoutBuilds) {
    for (const std::string& file : Content::List("layouts")) {
        // A layout goes by its path below the folder and without its extension, as in kit/card.
        const auto name = std::filesystem::path(file).lexically_relative("layouts").replace_extension();
        EXPECT_NO_THROW(Layout(name).Check());
    }
}

} // namespace
