/*
 * Builds objects from XML and checks what comes out: parameters and overrides of an included
 * template, references, clones, scenes and error messages. The fixture mounts a temporary folder
 * and writes the Sign template into it, which tests include by name and complement with files of
 * their own. Add() hands the built object to a world, where its paths, bounds and components can
 * be asked for. Plaque is the component that the XML fills, with fields from plain text to lists,
 * references and a prefab.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Templates.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/StrictTest.h"

namespace Engine {
namespace {

struct Plaque : Component {
    struct Pointer {
        Handle<Object> at;

        // Required, unlike the fields of Plaque: a Pointer without it is an error that names the
        // element.
        void Describe(Fields& fields) { fields.Required("at", at); }
    };

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Optional("text", text);
        fields.Optional("size", size);
        fields.Optional("color", color);
        fields.Optional("twin", twin);
        fields.Optional("pointers", pointers);
        fields.Optional("codes", codes);
        fields.Optional("notes", notes);
        fields.Optional("spare", spare);
    }

    std::string text;
    int size = 0;
    Color color;
    Handle<Plaque> twin;
    std::vector<Pointer> pointers;
    std::vector<int> codes;
    std::map<std::string, std::string> notes;
    Prefab spare;
};

// Registers Plaque before the tests run; without it the XML below would fail with an unknown
// component, as Plague does.
const Registered<Plaque> registered;

class Template : public Testing::StrictTest {
protected:
    Template() {
        Assets::Instance().Mount(folder.Path());
        folder.Write("Prefabs/Sign.xml", R"xml(
            <Object name="Sign" size="100 40">
              <Parameter name="text" default="Keep out"/>
              <Parameter name="letters" default="12"/>
              <Object name="Face" stretch="5 0 15 10"><Plaque text="$(text)!" size="$(letters)" codes="1, 2"/></Object>
            </Object>)xml");
    }

    Object& Add(std::string_view xml) { return world.Persistent().Adopt(Templates::Instance().Build(xml)); }

    // Declared before the world and so destroyed after it, since members go in reverse order.
    Platform::TemporaryFolder folder;
    World world;
};

TEST_F(Template, AnIncludeTakesParametersOverridesAndFurtherChildren) {
    Object& sign = Add(R"(
        <Include name="Exit" template="Sign" text="Way out" position="7 0">
          <Plaque twin="Face" spare="Prefabs/Sign"><notes><Note key="back">Psst</Note></notes></Plaque>
          <Override path="Face" active="false"><Plaque color="#FF000000"><codes><Code>3</Code></codes></Plaque></Override>
          <Object name="Nail" anchor="top-left"/>
        </Include>)");

    const auto& outer = sign.RequireComponent<Plaque>();
    const Plaque& face = *outer.twin;
    EXPECT_EQ(face.GetObject().Path(), "Exit/Face");
    EXPECT_EQ(face.text, "Way out!");
    EXPECT_EQ(face.size, 12);
    EXPECT_EQ(face.color, (Color{1, 0, 0, 0}));
    // A list in an override replaces the template's 1 and 2 rather than adding to them.
    EXPECT_THAT(face.codes, testing::ElementsAre(3));
    EXPECT_FALSE(face.GetObject().ActiveSelf());
    // The sign is 100 by 40 around (7, 0), so it spans -43 to 57 and -20 to 20. Insets of 5 left,
    // 0 top, 15 right and 10 bottom leave the face -38 to 42 and -10 to 20.
    EXPECT_EQ(face.Transform().WorldBounds(), (Rect{{-38, -10}, {80, 30}}));
    EXPECT_EQ(sign.Find("Nail")->Transform().WorldPosition(), Vec2(-43, 20));
    EXPECT_EQ(outer.notes.at("back"), "Psst");
    // The prefab is built with the template's own defaults; the text given to Exit does not reach
    // it.
    EXPECT_EQ(outer.spare.Instantiate(sign).GetComponentInChildren<Plaque>()->text, "Keep out!");
}

TEST_F(Template, ACloneKeepsLiveValuesAndRemapsOnlyInnerReferences) {
    Object& wall = Add(R"(
        <Object name="Wall">
          <Object name="Row">
            <Plaque twin="Inner"><pointers><Pointer at="Inner"/><Pointer at=".."/></pointers></Plaque>
            <Object name="Inner"><Plaque/></Object>
          </Object>
        </Object>)");
    // Changed after building, so a clone made from the XML instead of the live object would miss
    // it.
    wall.Find("Row/Inner")->RequireComponent<Plaque>().text = "changed";

    Object& copy = wall.Instantiate(*wall.Find("Row"));
    const auto& plaque = copy.RequireComponent<Plaque>();
    EXPECT_EQ(plaque.twin->GetObject().Path(), "Wall/Row(Clone)/Inner");
    EXPECT_EQ(plaque.twin->text, "changed");
    EXPECT_EQ(plaque.pointers[0].at.Get(), copy.Find("Inner"));
    // Wall lies outside the cloned Row, so this reference still points at the original, while
    // those to Inner moved to the copy.
    EXPECT_EQ(plaque.pointers[1].at.Get(), &wall);
}

TEST_F(Template, ScenesLoadOnTopOfEachOtherAndUnloadAlone) {
    folder.Write("Scenes/Yard.xml", R"(<Scene><Include name="Gate" template="Sign"/></Scene>)");
    folder.Write("Scenes/Roof.xml", R"(<Scene><Object name="Tower"/></Scene>)");
    world.LoadScene("Yard");
    world.LoadScene("Roof");
    // A handle, not a pointer: it turns empty when its object goes, so it can still be asked after
    // the unload.
    const Handle<Object> face = world.Find("Gate/Face");
    EXPECT_EQ(face->Path(), "Gate/Face");

    world.UnloadScene("Yard");
    world.Step(0);
    EXPECT_FALSE(face);
    EXPECT_NE(world.Find("Tower"), nullptr);
}

TEST_F(Template, EveryMistakeIsReportedWithFileAndLine) {
    folder.Write("Prefabs/Loop.xml", R"(<Include template="Loop"/>)");
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Plague/>)", "Bad.xml:2: unknown component Plague"},
        {"<Plaque\n txet='a'/>", "Bad.xml:3: Plaque has no field txet"},
        {R"(<Plaque size="big"/>)", R"(Bad.xml:2: size: "big" is not a whole number)"},
        {R"(<Plaque color="red"/>)", R"(Bad.xml:2: color: "red" is not a colour)"},
        {R"(<Plaque twin="Nobody"/>)", R"(Bad.xml:2: twin: there is no object at "Nobody")"},
        {R"(<Plaque twin="A"/><Object name="A"/>)", R"(Bad.xml:2: twin: "A" has no Plaque)"},
        {R"(<Plaque><pointers><Pointer/></pointers></Plaque>)", "Bad.xml:2: Pointer: at is missing"},
        {R"(<Plaque spare="Prefabs/None"/>)", R"(Bad.xml:2: spare: "Prefabs/None" is not a template)"},
        {R"(<Object name="A" anchor="middle"/>)", R"(Bad.xml:2: anchor: "middle" is not)"},
        {R"(<Include template="None"/>)", "Bad.xml:2: unknown template None"},
        {R"(<Include template="Sign" colour="1"/>)", "Bad.xml:2: the template has no parameter colour"},
        {R"(<Include template="Sign" letters="x"/>)", R"(Bad.xml:2: size: "x" is not a whole number)"},
        {R"(<Include template="Sign"><Override path="Back"/></Include>)", "Bad.xml:2: there is no object at"},
        {R"(<Include template="Loop"/>)", "Prefabs/Loop.xml:1: Loop includes itself"},
        {R"(<Plaque>)", "Bad.xml:3: Start-end tags mismatch"},
    };
    for (const auto& [mistake, message] : cases) {
        const std::string xml = "<Object name='Bad'>\n" + mistake + "\n</Object>";
        EXPECT_THAT([&] { Templates::Instance().Build(xml, "Bad.xml"); },
                    testing::ThrowsMessage<FieldError>(testing::StartsWith(message)));
    }
}

}  // namespace
}  // namespace Engine
