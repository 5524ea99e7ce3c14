/*
 * Takes the game from its settings to the title screen, and later shuts it down. StartGame hands
 * the settings to the modules and runs Start, which loads the modules, applies the host's texts,
 * claims the save and shows the title screen, in that order. Start reports its progress through a
 * stage name that StartGame owns, so an error can be logged with the step that it broke. A flag
 * set once the title screen exists decides whether ShutDownGame saves the record.
 */
#include "Startup.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "LangBridge.h"
#include "Modules.h"
#include "OnlineTime.h"
#include "Record.h"
#include "Ui/festival/FestivalUI.h"
#include "Ui/front/LoginUI.h"
#include "Ui/front/Progression.h"
#include "battle/BattleListener.h"
#include "battle/BattleState.h"
#include "battle/Cheat.h"
#include "battle/GameInterface.h"
#include "battle/HeroSkill.h"
#include "battle/Pause.h"
#include "core/FileService.h"
#include "core/NativeUtil.h"
#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/Widget.h"
#include "guidance/Tutorial.h"
#include "host/Host.h"
#include "record/SaveLayout.h"
#include "shop/Pay.h"
#include "startup/HostTexts.h"
#include "startup/RecordWiring.h"
#include "startup/SaveNotices.h"
#include "util/Channel.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"

#include <stdexcept>

namespace hg {
namespace {

constexpr double kTutorialPollSeconds = 0.5;

class GameSceneListener final : public SceneListener {
public:
    // A lesson counts as running for as long as the global tutorial pointer is set.
    bool IsLessonRunning() override { return g_CurTutorial != nullptr; }
    void SetBattlePause(bool pause) override { GameScene_SetPause(pause); }
};

void ConnectUtil()
{
    // Static, because SetSceneListener is handed a reference and the listener has to outlive this
    // call.
    static GameSceneListener listener;
    SetSceneListener(listener);
    ConnectRecord();
}

void InitGameScene()
{
    ConnectBattleCore();
    Widget::ObserveTaps(GameInterface_WidgetGlobalTouchEndedEvent);
    g_PlaySoundTabel = {};
    // Cheat is loaded from inside the GameScene entry and has no row of its own in kCoreModules.
    Load("Cheat", [] { g_CheatDamageOpen = false; });
}

// One row of the load table. A row without an initialiser still goes to Load, with a null function
// pointer.
struct Module {
    const char* name;
    void (*initialise)() = nullptr;
};

// In the order in which they load. A reload comes in mid-battle, so no initialiser touches what a battle rests on.
constexpr Module kCoreModules[]{
    {"Util", ConnectUtil},
    {"LoginUI", ChooseLevelUI_Init},
    {"GameObject"},
    {"GameScene", InitGameScene},
    {"Tower", [] { g_isDoSkill = false; }},
    {"MonsterCreater"},
    {"Bullet"},
    {"Fruit"},
    {"Achievement"},
    {"CloudCreate"},
    {"OnlineUI"},
    {"LandCreate"},
    {"Tutorial"},
    {"FestivalUI"},
};

// Until the title screen has loaded the record, saving it would put defaults over the player's progress.
bool s_IsRecordLoaded = false;

// Hands each setting to the module that it configures.
void RequireCfg(const Settings& settings)
{
    Host::Use(settings.host);
    // An empty dataDir selects the default root; any other text is used as it stands.
    FileService::GetInstance().Open(*GetServices().files,
                                    settings.dataDir.empty() ? FileService::DefaultRoot() : settings.dataDir);
    ConnectSaveNotices();
    Record::GetInstance().SetFallbackKey(settings.fallbackKey);
    g_ComplainEmail = settings.complainEmail;
    g_Channelid = settings.channelId;
    g_ActivityHost = settings.activityHost;
    SetDebug(settings.debug);
    // Tests whether a seed was given, not its value, so a seed of 0 is pinned too. This runs
    // before Start, which seeds the generator from the clock.
    if (settings.seed)
        Random::Pin(*settings.seed);
}

void PerLoadRes()
{
    Armature::Preload("anim/lengguangyanhuo1/lengguangyanhuo1.anim.json");
}

void LoadModules()
{
    for (const Module& entry : kCoreModules)
        Load(entry.name, entry.initialise);
    PerLoadRes();
}

void StartTimers()
{
    // Both timers ignore the battle's pause. The tutorial is polled twice a second, Main_GlobalRun
    // runs once a second.
    g_Scheduler.Every(kTutorialPollSeconds, Pausable::No, Tutorial_GlobalRun);
    g_Scheduler.Every(1, Pausable::No, Main_GlobalRun);
}

// Written as it is, so that start-up meets it like any file that an earlier run left.
void PlantRecord(const std::string& text)
{
    const std::string path = PathBesideSave(kSaveFileName);
    // A failed write throws, so the start stops here and does not go on with a save other than the
    // requested one.
    if (!GetServices().files->Write(path, text))
        throw std::runtime_error("cannot write " + path);
}

void ShowTitleScreen()
{
    const NodePtr title = LoginUI::Create(true);
    if (!title)
        throw std::runtime_error("the title screen could not be built");
    // Set only after the title screen was built. If Create fails, the exception leaves the flag
    // false and ShutDownGame writes no record.
    s_IsRecordLoaded = true;
    GsMgr_CreateFullscreenUI(title);
}

void GrantFirstGifts()
{
    Record& record = Record::GetInstance();
    if (record.IsAlreadyLogin())
        return;
    // The player is marked after the gifts, so an exception while giving them leaves the mark
    // unset.
    FirstEnterGame();
    record.SetAlreadyLogin();
}

// Keeps `stage` at the name of what it is doing, for the report of an error.
EStartResult Start(const Settings& settings, const char*& stage)
{
    stage = "loading the modules";
    dbglog("visible size {} x {}, design size {} x {}", g_vSize.width, g_vSize.height, g_DesignSize.width,
           g_DesignSize.height);
    // Read once, before the modules load, and applied after them. The log gets it in masked form
    // only.
    const std::string deviceInfo = LangBridge_GetDeviceInfor(1);
    dbglog("device info: {}", Util_MaskDeviceInfo(deviceInfo));
    LoadModules();

    stage = "applying the host's texts";
    ApplyDeviceInfo(deviceInfo);
    LangBridge_ScriptLog(Util_MaskDeviceInfo(deviceInfo));
    // The gift is only noted here. It is handed over at the end, after the title screen and the
    // first gifts.
    const auto dropGift = ApplyControlText(LangBridge_GetMediaCode());
    dbglog("g_MacAddress: {} g_DeviceId: {}", Util_MaskDeviceIds(g_MacAddress), Util_MaskDeviceIds(g_DeviceId));

    stage = "opening the save";
    // Claimed before PlantRecord writes and before the title screen is built, so a second copy of
    // the game leaves the first one's save alone. It also returns before any timer starts.
    if (!FileService::GetInstance().Claim(Record::GetInstance().GetKey())) {
        dbglog("another copy of the game holds this save");
        return EStartResult::AlreadyRunning;
    }
    if (settings.initialRecord)
        PlantRecord(*settings.initialRecord);

    stage = "showing the title screen";
    StartTimers();
    Random::Seed(SeedFromTime(Clock::Epoch()));
    ShowTitleScreen();

    stage = "greeting the player";
    GrantFirstGifts();
    if (dropGift)
        SetDropGift(*dropGift);
    CheckOnlineActivity();
    return EStartResult::Running;
}

// Logs the message between two rules of 40 dashes. If LoadModules throws, the trace line reads
// "stack traceback: StartGame > loading the modules".
void OnStartupError(std::string_view message, const char* stage)
{
    const std::string dashes(40, '-');
    dbglog("{}", dashes);
    Log::Error("SCRIPT ERROR: {}\n", message);
    dbglog("stack traceback: StartGame > {}", stage);
    dbglog("{}", dashes);
}

} // namespace

EStartResult StartGame(const Settings& settings)
{
    RequireCfg(settings);
    EStartResult result = EStartResult::Failed;
    const char* stage = "";
    try {
        result = Start(settings, stage);
    } catch (const std::exception& error) {
        OnStartupError(error.what(), stage);
        // An error need not end the game. If a scene is already running, as when greeting the
        // player fails behind a visible title screen, the result is still Running; without a scene
        // it is Failed.
        result = RunningScene() ? EStartResult::Running : EStartResult::Failed;
    }
    // Reached after success, after a refused claim and after a caught error alike.
    FileService::GetInstance().Flush();
    return result;
}

// The directory follows from the record's key, so the path is right only once the file service is
// open and the key is settled.
std::string PathBesideSave(const std::string& name)
{
    return FileService::GetInstance().PathOf(Record::GetInstance().GetKey(), name);
}

void EndGameFrame()
{
    FileService::GetInstance().EndFrame();
}

bool ShutDownGame()
{
    Director::Get().Shutdown();
    // The exchange clears the flag as it reads it, so a second call does not save again. After a
    // refused claim the flag was never set, and the other copy's progress is not overwritten.
    if (std::exchange(s_IsRecordLoaded, false))
        Record::GetInstance().Save();
    return FileService::GetInstance().Flush();
}

} // namespace hg
