/*
 * Owns one game at a time and passes it text commands. Each command's answer carries log lines,
 * which are gathered here and kept across boots until the test ends, with errors also in a list of
 * their own.
 */
#include "support/PlayTest.h"

#include "platform/scene/Scenes.h"

namespace tb {

PlayTest::PlayTest() { m_Options.data = m_Folder.Path(); }

void PlayTest::Boot() {
    Kill();
    m_Tool.emplace(m_Options);
}

void PlayTest::Launch() {
    Boot();
    if (!m_Tool->StepUntil([] { return Scenes::CurrentName() == "Main Scene"; }, 30))
        throw std::runtime_error("The store did not load");
    Step(2);
}

void PlayTest::Relaunch() {
    Do("quit");
    Launch();
}

void PlayTest::Kill() { m_Tool.reset(); }

Json PlayTest::Try(std::string_view command) {
    // Throws if no game is running, as after Kill.
    Json answer = m_Tool.value().Run(command);
    for (const Json& line : answer["log"]) {
        m_Log.push_back(line["text"]);
        if (line["level"] == "error")
            m_Errors.push_back(line["text"]);
    }
    return answer;
}

Json PlayTest::Do(std::string_view command) {
    Json answer = Try(command);
    if (!answer["ok"])
        throw std::runtime_error(fmt::format("`{}` failed: {}", command, answer["error"].get<std::string>()));
    return answer;
}

long PlayTest::TimesLogged(std::string_view text) {
    // Steps no frames, but its answer brings in lines logged since the last command.
    Step(0);
    return std::ranges::count_if(m_Log, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> PlayTest::Errors() {
    Step(0);
    return m_Errors;
}

Json PlayTest::Fixture(std::string_view name) {
    return Json::parse(ReadFile(std::filesystem::path(TILLBROOK_SOURCE) / "tests/fixtures" / name));
}

void PlayTest::WriteSave(const Json& save) {
    std::filesystem::remove_all(DataFolder() / "saves");
    WriteFile(DataFolder() / "saves/01-01-2025-12-00-00.json", save.dump());
}

void DevicePlayTest::Launch() {
    PlayTest::Launch();
    Do(std::string("device ") + GetParam());
}

// Launch is not virtual, so the base version would call the base Launch and the new game would not
// be told its device.
void DevicePlayTest::Relaunch() {
    Do("quit");
    Launch();
}

} // namespace tb
