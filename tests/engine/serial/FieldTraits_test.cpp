/*
 * Tests what happens when JSON holds a number that a field cannot take. ReadInto reads one value
 * through FieldTraits and returns the field's value with whether a diagnostic was given;
 * CheckRange runs a table of such cases for one type. The last test follows the same rule through
 * a whole scene file, from Harness::Boot to the loaded component.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ContentTestTypes.h"
#include "engine/serial/FieldTraits.h"
#include "support/Harness.h"
#include "support/LogCapture.h"

namespace {

enum class Mode { Off, On };

// Reads `text` into a field of type T that holds `initial`; the value the field has
// afterwards and whether the read gave a diagnostic.
template <class T>
std::pair<T, bool> ReadInto(const std::string& text, T initial) {
    testing_support::LogCapture logs;
    logs.Expect("Level.json: Door: Linker.m_Value: ");
    // The context supplies the start of each diagnostic. File, object, component and field
    // together give the 'Level.json: Door: Linker.m_Value: ' expected above.
    engine::ReadContext context("Level.json");
    context.PushObject("Door");
    context.SetComponent("Linker");
    context.SetField("m_Value");
    const auto json = engine::ParseJson(text, "value");
    EXPECT_TRUE(json.has_value()) << text;
    T value = initial;
    const bool read = engine::FieldTraits<T>::Read(value, *json, context);
    // The return value and the log must agree: Read returns true exactly when it reported nothing.
    EXPECT_EQ(read, logs.Diagnostics().empty()) << text;
    return {value, !logs.Diagnostics().empty()};
}

template <class T>
struct RangeCase {
    const char* text;
    bool accepted;
    T value;  // the field's value afterwards: the number read, or the default it kept
};

template <class T>
void CheckRange(std::initializer_list<RangeCase<T>> cases, T initial) {
    // The initial value should differ from what a wrong conversion would give, or a changed field
    // would go unnoticed.
    for (const RangeCase<T>& c : cases) {
        const auto [value, reported] = ReadInto<T>(c.text, initial);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(reported, !c.accepted) << c.text;
    }
}

// A number the field's type cannot hold is a diagnostic and the field keeps its value;
// nothing wraps, nothing becomes infinite, nothing converts with undefined behaviour.
TEST(FieldTraitsTest, NumbersBeyondTheFieldsRangeAreDiagnosticsAndTheDefaultStays) {
    // The limits are tried together with the first number beyond them. 3.0 is accepted because it
    // is whole; 2.5 is refused, not rounded. The lowest int is written as -2147483647 - 1 because
    // 2147483648 alone does not fit an int.
    CheckRange<int>({{"2147483647", true, 2147483647},
                     {"-2147483648", true, -2147483647 - 1},
                     {"2147483648", false, 7},
                     {"-2147483649", false, 7},
                     {"18446744073709551615", false, 7},
                     {"1e10", false, 7},
                     {"-1e300", false, 7},
                     {"3.0", true, 3},
                     {"2.5", false, 7}},
                    7);
    // Plain casts would turn 256 into 0 and -1 into 255; the field has to stay 9 in both cases.
    CheckRange<std::uint8_t>({{"255", true, 255}, {"256", false, 9}, {"-1", false, 9}, {"255.0", true, 255}}, 9);
    CheckRange<long long>({{"9223372036854775807", true, 9223372036854775807LL},
                           {"9223372036854775808", false, 5},
                           {"9.3e18", false, 5},
                           {"-9223372036854775808", true, -9223372036854775807LL - 1}},
                          5);
    CheckRange<unsigned>({{"4294967295", true, 4294967295u}, {"4294967296", false, 1u}, {"-3", false, 1u}}, 1u);
    // 1e300 fits a double but not a float, where 3.4e38 is just below the limit.
    CheckRange<float>({{"1e300", false, 0.5f}, {"-1e300", false, 0.5f}, {"3.4e38", true, 3.4e38f}, {"12", true, 12.0f}}, 0.5f);
    CheckRange<double>({{"1e300", true, 1e300}, {"-4", true, -4.0}}, 0.0);
    // Cut to 32 bits, 4294967296 would be 0, which is Mode::Off and also the initial value. Here
    // only the diagnostic shows that the number was refused.
    CheckRange<Mode>({{"1", true, Mode::On}, {"1e10", false, Mode::Off}, {"4294967296", false, Mode::Off}}, Mode::Off);
}

TEST(FieldTraitsTest, AVectorWithANumberBeyondAFloatIsRefusedWhole) {
    // The 1 in front is a good number, yet x must stay 4: the vector is stored only when all its
    // parts have been read.
    const auto [value, reported] = ReadInto<engine::Vector3>("[1, 1e300, 2]", engine::Vector3(4, 5, 6));
    EXPECT_TRUE(reported);
    EXPECT_EQ(value, engine::Vector3(4, 5, 6));
}

TEST(FieldTraitsTest, ContentWithValuesOutOfRangeLoadsWithDiagnosticsAndDefaults) {
    content_test::RegisterTestTypes();
    testing_support::TempFolder content{"escape-content"};
    content.Write("ProjectSettings.json", content_test::Settings(R"(["Level"])"));
    content.Write("Scenes/Level.json", R"({"objects": [{"name": "Room", "layer": 4294967296,
        "components": [{"type": "Linker", "m_Count": 1e10, "m_Speed": 1e300, "m_Label": "kept"}]}]})");
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    // These have to be announced before Boot, which loads the scene and gives the diagnostics.
    harness.Logs().Expect("Scenes/Level.json: Room: Linker.m_Count: expected a whole number from -2147483648 to 2147483647");
    harness.Logs().Expect("Scenes/Level.json: Room: Linker.m_Speed: expected a number within the range of a float");
    harness.Logs().Expect("Scenes/Level.json: Room: \"layer\" must be a whole number");
    ASSERT_TRUE(harness.Boot());
    const auto* linker = harness.Find("Room")->GetComponent<content_test::Linker>();
    // The refused fields keep the initial values from the class, 0 and 1, and the good label
    // beside them is still read.
    EXPECT_EQ(linker->m_Count, 0);
    EXPECT_EQ(linker->m_Speed, 1.0f);
    EXPECT_EQ(linker->m_Label, "kept");
    EXPECT_EQ(harness.Find("Room")->GetLayer(), 0);
    // One diagnostic for each bad value and no others.
    EXPECT_EQ(harness.Logs().Diagnostics().size(), 3u);
}

}  // namespace
