#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ISettings.h"
#include "model/Level.h"
#include "services/ScoreType.h"

namespace aiora {

class AbstractPlomMsg;
class AbstractTapJoyInterface;
class Achievement;
class AchievementManager;
class AdmobInterfaceAndroid;
class Audio;
class BaseClassAndroid;
class Character;
class FacebookInterfaceAndroid;
class GameScene;
class GoogleAnalyticsInterfaceAndroid;
class GooglePlayServiceAndroid;
class IAchievementListener;
class IPlomButtonListener;
class Loader;
class MenuSceneQuellara;
class MessageStore;
class Pet;
class PictureDataHolder;
class PlomAds2InterfaceAndroid;
class PlomButton;
class ScoreDataHolder;
class SettingsPlayer;
struct SettingsVariables;

enum SceneState {
    SCENE_STATE_MENU = 0,
    SCENE_STATE_PLAYING = 1,
    SCENE_STATE_SWITCHING = 2,  // A game scene is being built, restarted or left.
};

// The hub that owns everything which outlives a scene: progress, sound, tasks, the service bridges and the catalogue.
// Scenes hand nothing to each other; what the menu chooses, the round reads from here.
class Settings final : public ISettings {
public:
    // Null until the first main menu has been built.
    static Settings* getSettingsSingleton() { return settingsSingleton; }
    static Settings* getOrCreateSettingsSingleton(MenuSceneQuellara* menuScene);
    static void destroySettingsSingleton();

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // What the hub owns.
    SettingsPlayer* getSettingsPlayer() const;
    Audio* getAudio() const { return audio_.get(); }
    AchievementManager* getAchievementManager() const { return achievementManager_.get(); }
    FacebookInterfaceAndroid* getFacebookInterface() const { return facebook_.get(); }
    AdmobInterfaceAndroid* getAdInterface() const { return ads_.get(); }
    AbstractTapJoyInterface* getTapJoyInterface() const { return rewardWall_.get(); }
    GoogleAnalyticsInterfaceAndroid* getAnalyticsInterface() const { return analytics_.get(); }
    PlomAds2InterfaceAndroid* getPlomAds2() const { return crossPromotion_.get(); }
    AbstractPlomMsg* getPlomMsg() const { return messages_.get(); }
    MessageStore* getMsgStore() const { return messageStore_.get(); }
    GooglePlayServiceAndroid* getGooglePlayServices() const { return gamesService_.get(); }
    ScoreDataHolder* getScoreData(ScoreType type) const;
    ScoreDataHolder* getScoreDataToBeUpdated(ScoreType type) const;
    void switchScoreDataPointers(ScoreType type);
    PictureDataHolder* getPictureDataHolder() const;
    Loader* getLoaderSingleton();

    // Scenes and the life of the app.
    MenuSceneQuellara* getMenuScene() const { return menuScene_; }
    // The listener is forgotten too: a task may be collected while the next menu is still loading.
    void clearMenuScene() { registerMenuScene(nullptr); }
    void update(float dt);
    void gameStarted(GameScene* scene);
    void menuEntered();
    bool isInGameOrPaused() const;
    bool paused() const;
    void enterBackground();
    void enterForeground();
    int getEnterForegroundCount() const { return enterForegroundCount_; }
    void resumeAchievementManager();
    void languageChanged();
    bool languageWasChanged() const { return languageWasChanged_; }
    void setLanguageWasChanged(bool changed) { languageWasChanged_ = changed; }
    void updateLevelMenuAfterFaboAction();
    void updateLevelMenuHax() {}

    // Counters, prompts and tutorial flags.
    void incrementPlayedGamesAmount();
    int getPlayedGamesAmount() const;
    void incrementAppStartedAmount();
    int getAppStartedAmount() const;
    bool showLessAds() const;
    bool shouldShowRateOurGame() const;
    void doneRateOurGame();
    void cancelRateOurGame();
    bool hasRatedAnyVersion() const;
    // Answers true at most once per install.
    bool shouldShowLikeUs();
    bool getShowTutorial(int id);
    void setShowTutorial(int id, bool show);

    // Characters and pets. The setters store without a flush and tell whether the choice changed.
    Character* getCharacter() const { return getCharacterInIndex(selectedCharacter_); }
    int getSelectedCharacterIndex() const { return selectedCharacter_; }
    bool setCharacter(int index);
    void useDefaultCharacter();
    int getCharacterCount() const;
    Character* getCharacterInIndex(int index) const;
    Character* getKidsModeCharacter() const;
    int getUnlockedCharacterAmount() const;
    std::string getCharacterRopeTexture() const;
    Pet* getPet() const { return getPetInIndex(selectedPet_); }
    int getSelectePetIndex() const { return selectedPet_; }
    bool setPet(int index);
    void useDefaultPet();
    int getPetCount() const;
    Pet* getPetInIndex(int index) const;
    int getUnlockedPetAmount() const;
    bool isPetsLocked() const;
    bool hasPet() const;
    void checkCharacterAndPetIsUnlocked();

    // Levels, target distances and multipliers.
    Level getCurrentLevel() const;
    void setCurrentLevel(Level level);
    void checkIfUnlocksLevelOrPet(int score, Level level);
    Level getLevelUnlockedInPreviousPlay() const { return levelUnlockedInPreviousPlay_; }
    void setLevelUnlockedInPreviousPlay(Level level) { levelUnlockedInPreviousPlay_ = level; }
    int getPetUnlockedInPreviousPlay() const;
    void setPetUnlockedInPreviousPlay(int unlocked);
    static int getNextTargetDistanceWithLevelImpl(Level level);
    int calculateNewTargetDistance();
    int getNextTargetDistance() const { return nextTargetDistance_; }
    int getNextTargetDistanceWithLevel(Level level) const;
    void setCurrentTargetDistanceCollected();
    float getLevelMultiplier() const;
    float getTaskMultiplier() const;
    int getLengthMultiplierLevel() const;

    // Sound and music.
    bool getSound() const override { return sound_; }
    bool getMusic() const override { return music_; }
    void toggleSound();
    void toggleMusic();
    void playGameMusic();
    // What played when the app left, back on the return.
    void continueMusic() const;

    // Coins and scores.
    int getCoinsNew() const;
    void modifyCoinsAndSave(int delta);
    std::string getCoinString(bool forCoinButton) const;
    // The coin counter of the top right corner, not yet added to a parent.
    PlomButton* getGMCCoinLabel(IPlomButtonListener* listener, int id) const;
    int getCurrentHighscoreIfNotUploaded() const;
    int getCurrentLevelIfNotUploaded() const;

    // The device and its services.
    bool isIpadOrSimilarResolution() const;
    bool isTinyScreen() const;
    static bool is480x320pxResolutionOrWider();
    static bool getIsBox2dFramerateOptimizationEnabled() { return true; }
    bool isAdsEnabled() const;
    static bool isInGameAdsApproved() { return true; }
    bool isLoggedToFabo() const;

    // Analytics. The shortcuts do nothing without a hub or a bridge.
    static void aSendEvent(const std::string& category, const std::string& action, const std::string& label, int value);
    static void aSendView(const std::string& view);
    static void aSendTiming(int time, const std::string& category, const std::string& name, const std::string& label);
    static void aDispatchStoredEventsImmediately();
    void initCustomDimensionsAndMetrics();
    static std::string getCurrentGameLengthForAnalytics(float seconds);
    static std::string getScoreLabelForAnalytics(Level level, int score);
    std::string getCurrentHighScoreLabelForAnalytics_IncludingLevel() const;

    // Set before opening a platform screen, so that coming back from it is not greeted with an ad.
    static inline bool doNotShowFullscreenAdInNextResume = false;

    SceneState sceneState = SCENE_STATE_MENU;
    IAchievementListener* menuListener = nullptr;
    IAchievementListener* gameListener = nullptr;
    bool restartRequested = false;

    // Tasks that exist only to be shown as banners.
    std::unique_ptr<Achievement> checkpointTask;
    std::unique_ptr<Achievement> levelupTask;
    std::unique_ptr<Achievement> petUnlockedTask;

private:
    friend std::default_delete<Settings>;

    explicit Settings(MenuSceneQuellara* menuScene);
    ~Settings();

    void registerMenuScene(MenuSceneQuellara* menuScene);
    void createHolders();
    void createMessageTasks();
    void readCounters();
    void createServices();
    void createCatalogue();
    void load();
    void readSwitches();
    void readCharacterAndPet();
    void readCurrentLevel();
    void sendLanguage() const;
    void readPromptAnswers();
    void playMenuMusic();
    void reportCurrentLevel();
    void giveFirstPet();
    std::vector<BaseClassAndroid*> bridges() const;

    static inline Settings* settingsSingleton = nullptr;

    std::unique_ptr<SettingsVariables> variables_;
    MenuSceneQuellara* menuScene_ = nullptr;
    std::unique_ptr<Audio> audio_;
    std::vector<std::unique_ptr<Pet>> pets_;
    std::vector<std::unique_ptr<Character>> characters_;
    int selectedPet_ = 0;
    int selectedCharacter_ = 0;

    // The bridges report to the task manager, so they are declared after it and go before it.
    std::unique_ptr<AchievementManager> achievementManager_;
    std::unique_ptr<FacebookInterfaceAndroid> facebook_;
    std::unique_ptr<AdmobInterfaceAndroid> ads_;
    std::unique_ptr<AbstractTapJoyInterface> rewardWall_;
    std::unique_ptr<GoogleAnalyticsInterfaceAndroid> analytics_;
    std::unique_ptr<PlomAds2InterfaceAndroid> crossPromotion_;
    std::unique_ptr<AbstractPlomMsg> messages_;
    std::unique_ptr<MessageStore> messageStore_;
    std::unique_ptr<GooglePlayServiceAndroid> gamesService_;

    std::string ratedVersion_;
    int rateCounter_ = 0;
    int likeCounter_ = 0;
    bool sound_ = true;
    bool music_ = true;
    bool languageWasChanged_ = false;
    Level levelUnlockedInPreviousPlay_ = LEVEL_NONE;
    int nextTargetDistance_ = 0;
    int enterForegroundCount_ = 0;
};

}  // namespace aiora
