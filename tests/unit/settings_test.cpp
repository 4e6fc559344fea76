// The settings file: what its lines mean, what stands in for bad ones, and when it may be written.
#include "Fakes.h"
#include "TempFolder.h"
#include "settings/EventLog.h"
#include "settings/Settings.h"

using namespace quillon;

namespace {

TEST(ParseSettings, DefaultsStandInForWhatIsMissingOrUnreadable) {
    struct Row {
        const char* rule;
        std::string text;
        SettingsValues values;
    };
    const Row rows[] = {
        {"blanks around numbers", " 60 \r\nCom1\r\n 5 \r\n-7 \r\n 36 \r\n", {60, "Com1", 5, -7, 36}},
        {"a mark, LF ends, none at the end", "\xEF\xBB\xBF\x36\nCom2\n16\n26\n16", {6, "Com2", 16, 26, 16}},
        {"empty radio", "60\r\n\r\n5\r\n7\r\n35\r\n", {60, "", 5, 7, 35}},
        {"radio line left out", " 60 \r\n 5 \r\n 7 \r\n 35 \r\n", {60, "", 5, 7, 35}},
        {"a number for a radio", "60\r\n1\r\n5\r\n7\r\n35\r\n", {60, "1", 5, 7, 35}},
        {"nothing", "", {}},
        {"one line", "60\r\n", {60, "Com2Stby", 15, 25, 9}},
        {"two lines", "60\r\nCom1\r\n", {60, "Com1", 15, 25, 9}},
        {"four lines", "60\r\nCom1\r\n5\r\n7\r\n", {60, "Com1", 5, 7, 9}},
        {"no numbers", "x\r\nCom1\r\n5s\r\n\r\n?", {50, "Com1", 15, 25, 9}},
        {"out of type", "32768\r\nCom1\r\n-32769\r\n1e999\r\n2147483648", {50, "Com1", 15, 25, 9}},
        {"just in type", "32767\r\nCom1\r\n-32768\r\n7\r\n2147483647", {32767, "Com1", -32768, 7, 2147483647}},
        {"a sixth line", "60\r\nCom1\r\n5\r\n7\r\n35\r\n99\r\n", {60, "Com1", 5, 7, 35}},
    };
    for (const Row& row : rows) EXPECT_EQ(ParseSettings(row.text), row.values) << row.rule;
}

class SettingsFile : public TempFolder {
  protected:
    SettingsFile() { state.folders.DataPath = folder + "\\"; }

    void ReadFrom(const std::string& content) {
        Write(Name, content);
        settings.ReadIni();
    }

    static constexpr const char* Name = "Quillon.ini";
    ProgramState state;
    FakePrompts prompts;
    ErrorTrap trap{state.StartupStep, state.MessageText, prompts.AsReport()};
    Settings settings{state, trap};
};

TEST_F(SettingsFile, IsCreatedWithTheDefaultsWhenMissing) {
    settings.ReadIni();
    EXPECT_EQ(Read(Name), " 50 \r\nCom2Stby\r\n 15 \r\n 25 \r\n 9 \r\n");
    EXPECT_TRUE(prompts.messages.empty());
    state.folders.DataPath = At("none\\");
    EXPECT_THROW(settings.ReadIni(), RuntimeError);
    EXPECT_EQ(state.StartupStep, "Opening " + At("none\\Quillon.ini"));
}

TEST_F(SettingsFile, RadioNamesSelectTheirOptionsAndAnyMuteKeyIsKept) {
    const std::pair<std::string, int> radios[] = {{"Com1", 1}, {"Com1Stby", 2}, {"Com2", 3}, {"Com2Stby", 4},
                                                  {"", 4},     {"Com3", 0},     {"com1", 0}};
    for (const auto& [name, option] : radios) {
        state.radio.SelectedComm = 7;
        ReadFrom("50\r\n" + name + "\r\n5\r\n7\r\n9\r\n");
        EXPECT_EQ(state.form.ComRadio.Value, option) << name;
        EXPECT_EQ(state.radio.SelectedComm, option == 0 ? 7 : option) << name;
    }
    for (const int key : {65, 0}) {
        ReadFrom("50\r\nCom1\r\n5\r\n7\r\n" + std::to_string(key));
        EXPECT_EQ(state.mute.MuteKeyCode, key);
    }
}

TEST_F(SettingsFile, WritesWhatIsInForceAndNoTypedText) {
    ReadFrom("60\r\n");
    state.range.ReceptionRange = 0;
    state.form.ComRadio.Value = 2;
    state.chatter.ChatterMinSeconds = -5;
    state.form.cboMin.Text = state.form.cboMax.Text = "77";
    settings.WriteIni();
    EXPECT_EQ(Read(Name), " 0 \r\nCom1Stby\r\n-5 \r\n 25 \r\n 9 \r\n");
    EXPECT_EQ(state.StartupStep, "");
    state.form.ComRadio.Value = 0;
    settings.WriteIni();
    EXPECT_EQ(Read(Name), " 0 \r\n-5 \r\n 25 \r\n 9 \r\n");
}

TEST_F(SettingsFile, FailuresAreReportedAndLeaveTheDefaultsInForce) {
    const std::string error = At(Name) + "\rError 75 Path/File access error";
    ReadFrom("60\r\nCom1\r\n");
    DeleteFileAt(At(Name));
    MakeFolder(Name);
    settings.WriteIni();
    settings.ReadIni();
    settings.WriteIni(); // says nothing: it does not try
    EXPECT_EQ(prompts.messages, (std::vector<FakePrompts::Shown>{
                                    {"Write QuillonATC.ini error", "Creating " + error, Icon::Exclamation},
                                    {"ATC from load errors", "Opening " + error, Icon::Exclamation}}));
    EXPECT_EQ(state.range.ReceptionRange, 50);
    EXPECT_EQ(state.radio.SelectedComm, 4);
}

using EventLogFile = TempFolder;

TEST_F(EventLogFile, KeepsNoSecretsNoRepetitionsAndLittleOfTheDisk) {
    FakeClock clock;
    FakeBackground disk;
    const Folders folders{"", folder + "\\", ""};
    EventLog log(folders, disk, clock);
    clock.now = TimePoint(std::chrono::sys_days(std::chrono::year(2026) / 3 / 9) + std::chrono::seconds(3723));
    const std::string address = "http://me:secret@host.example:80/a@b?key=secret#part";
    for (const std::string& text :
         {"Feed: A|" + address + "|118.70\r\nend", std::string("same"), std::string("same")})
        log.Add(text);
    EXPECT_EQ(Read(EventLogName), "2026-03-09 01:02:03 Feed: A|http://host.example:80/a@b|118.70  end\r\n"
                                  "2026-03-09 01:02:03 same\r\n");
    disk.held = true; // a slow disk: nothing is lost, and nothing waits
    for (int line = 0; line < 700; ++line) log.Add(std::to_string(line) + std::string(2000, 'x'));
    disk.held = false;
    disk.Finish();
    for (int line = 0; line < 700; ++line) log.Add(std::to_string(line) + std::string(2000, 'x'));
    const auto length = [&](const char* name) { return StampOf(At(name))->Length; };
    EXPECT_NE(Read(EventLogName).find(" 699x"), std::string::npos);
    EXPECT_LT(length(EventLogName), 256U * 1024);
    std::filesystem::remove(PathOf(At(EventLogName)));
    MakeFolder(EventLogName);
    log.Add("in vain");
}

} // namespace
