// The settings file, what is remembered between runs, and the event log: what they hold and when they are
// written.
#include "Fakes.h"
#include "TempFolder.h"
#include "settings/EventLog.h"
#include "settings/RememberedState.h"
#include "settings/Settings.h"
#include "state/ProgramState.h"

using namespace quillon;

namespace {

TEST(ParseSettings, DefaultsStandInForWhatIsMissingOrUnreadable) {
    const std::tuple<const char*, std::string, SettingsValues> rows[] = {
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
    for (const auto& [rule, text, values] : rows) EXPECT_EQ(ParseSettings(text), values) << rule;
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

TEST(RememberedState, DefaultsStandInForWhatMakesNoSense) {
    const std::pair<std::string, RememberedValues> rows[] = {
        {"volume=0\r\nuser-agent=me/1 (a=b)\r\n", {0, "me/1 (a=b)", {}, {}, {}}},
        {"\xEF\xBB\xBF volume = 7 \nother=1\nnothing\n=\n", {7, "", {}, {}, {}}},
        {"volume=5\nvolume=101\nvolume=-1\nvolume=1e1\nvolume=\nvolume=99999999999", {5, "", {}, {}, {}}},
        {"window=800 600\ncolumns=700 3500 800 2400", {100, "", {800, 600}, {700, 3500, 800, 2400}, {}}},
        {"window=800 -600\nwindow=9\ncolumns=700 3500 800\ncolumns=700  800 2400 99999", {100, "", {}, {}, {}}},
        {"player=control\nplayer=other\nsound-device={2}\nsound-device-name=B = 2",
         {100, "", {}, {}, {}, {ForcedPlayer::Control, "{2}", "B = 2"}}},
        {"stay-open=no\nstay-open=yes", {100, "", {}, {}, {true, {}}}},
        {"on-top=yes\nhide-when-minimised=yes\nstart-minimised=1",
         {100, "", {}, {}, {{}, {}, true, true, false}}},
        {"compact=yes\nplace=-1920 0\ncompact-place=7 -8\nplace=5\nplace=a 1\nplace=1 999999",
         {100, "", {}, {}, {}, {}, true, WindowPlace{-1920, 0}, WindowPlace{7, -8}}},
        {"skip-faulty-lines=yes", {100, "", {}, {}, {{}, {}, false, false, false, true}}},
        {"shared-frequencies=no", {100, "", {}, {}, {{}, false}}},
    };
    for (const auto& [text, values] : rows) {
        EXPECT_EQ(ParseRemembered(text), values) << text;
        EXPECT_EQ(ParseRemembered(RememberedText(values)), values) << text;
    }
}

class RememberedStateFile : public TempFolder {
  protected:
    RememberedStateFile() { state.folders.DataPath = folder + "\\"; }

    ProgramState state;
    RememberedState remembered{state.form, state.marks, state.sound, state.UserAgent, state.folders};
};

TEST_F(RememberedStateFile, KeepsAllThatItHolds) {
    const std::string all =
        "volume=40\r\nuser-agent=me\r\nwindow=800 600\r\ncolumns=50 60 70 80\r\nstay-open=yes\r\n"
        "shared-frequencies=no\r\nskip-faulty-lines=yes\r\nplayer=control\r\nsound-device={2}\r\n"
        "sound-device-name=B\r\nplace=5 6\r\ncompact-place=7 -8\r\ncompact=yes\r\non-top=yes\r\n"
        "hide-when-minimised=yes\r\nstart-minimised=yes\r\n";
    state.form.lvwDB.ColumnHeaders.resize(4);
    Write("Quillon.state", all);
    remembered.Read();
    remembered.Write();
    EXPECT_EQ(Read("Quillon.state"), all);
}

TEST_F(RememberedStateFile, IsNotReplacedWhenItCouldNotBeRead) {
    MakeFolder("Quillon.state");
    remembered.Read();
    std::filesystem::remove(PathOf(At("Quillon.state")));
    remembered.Write();
    EXPECT_FALSE(FileExists(At("Quillon.state")));
    remembered.Read(); // now it is missing, which is no failure
    MakeFolder("Quillon.state");
    remembered.Write();
}

} // namespace
