/*
 * Plays the game against its services: analytics events, the outbox posted to a web server, files
 * of limited size and permission prompts. Settings and platform hooks are set before Enter(),
 * which starts the game with them. A second Enter() in the same test is a new run over what the
 * first one saved. Results are read back from the data folder, or from a loopback server that
 * takes the posts.
 */
#include <future>

#include "engine/core/time.h"
#include "engine/web.h"
#include "frame/analytics_manager.h"
#include "frame_fixture.h"
#include "services/bounded_file.h"
#include "services/permissions.h"
#include "support/loopback_server.h"

namespace pelora {
namespace {

using ServicesTest = FrameTest;

TEST_F(ServicesTest, ActivitiesAreTimedAcrossTheBackgroundAndOnlyWithConsent) {
  Enter("Entrance", {"ANALYTICS_ALLOWED=0"});
  // Without consent events are dropped, not held back: none of these turns up once consent is
  // given further down.
  AnalyticsManager::SendEnterActivity("UNSEEN");
  AnalyticsManager::SendFTUE("UNSEEN");
  AnalyticsManager::SendLevelStartAnalytics("UNSEEN");
  EXPECT_EQ(DataFile("analytics.jsonl"), "");

  AnalyticsManager::analyticsAllowed = true;
  AnalyticsManager::SendEnterActivity("BED");
  game->Step(2);
  // Going to the background ends the activity and coming back begins it again. So 2 seconds, 60
  // away and 3 more give two exits of BED, with 2.0 and 3.0, and the 60 count in neither. FEEDING
  // has no exit yet.
  game->SetInBackground(true);
  game->Step(60);
  game->SetInBackground(false);
  game->Step(3);
  AnalyticsManager::SendEnterActivity("FEEDING");
  EXPECT_THAT(Events("ENTER_ACTIVITY"),
              ElementsAre(HasSubstr("BED"), HasSubstr("BED"), HasSubstr("FEEDING")));
  EXPECT_THAT(Events("EXIT_ACTIVITY"), ElementsAre(HasSubstr(R"("BED","TimeActivity":2.0)"),
                                                   HasSubstr(R"("BED","TimeActivity":3.0)")));
}

TEST_F(ServicesTest, OneEmptyTextDropsTheWholeEventAndNumbersStayNumbers) {
  Enter();
  // The empty result drops the event of level 3 altogether, so only level 4 is found.
  AnalyticsManager::SendLevelEndAnalytics("3", 1, "");
  AnalyticsManager::SendLevelEndAnalytics("4", 0, "late");
  EXPECT_THAT(Events("level_end"), ElementsAre(R"({"level_name":"4","success":0,"mission_results":"late"})"));
  // At most two decimals are kept, and zeros that add nothing go: -0.5 loses the one before its
  // point, and 0.001 has no digit left, which gives an empty text.
  for (const auto& [number, text] :
       {std::pair{3.14159, "3.14"}, {100.0, "100"}, {-0.5, "-.5"}, {0.001, ""}}) {
    EXPECT_EQ(ParameterWrapper("n", number).GetValue(), text);
  }
}

TEST_F(ServicesTest, WithDefaultSettingsNothingLeavesTheMachine) {
  struct NoWeb : Web {
    // No request can get an answer here: Send throws and names the URL it was meant for.
    WebCallPtr Send(WebRequest request) override { throw std::runtime_error("sent to " + request.url); }
  };
  adjustPlatform = [](Platform& platform) { platform.web = std::make_shared<NoWeb>(); };
  Enter();
  AnalyticsManager::SendFTUE("FIRST");
  game->Step(60);
  EXPECT_THAT(Events("INI_MANAGER"), ElementsAre(R"({"Motive":"INITIALIZED"})"));
  EXPECT_EQ(DataFile("analytics-outbox.jsonl"), "");
}

TEST_F(ServicesTest, ARefusedBatchIsSentAgainInTheNextRunAndThenForgotten) {
  const LoopbackServer server;
  settings["analytics_url"] = server.url;
  const auto nextPost = [&](std::string_view status) {
    // Answer waits for a request, so it runs on a thread of its own while this one goes on
    // polling.
    auto request = std::async(std::launch::async, [&] { return server.Answer(status, "", "}}]"); });
    EXPECT_TRUE(
        Eventually([&] { return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return request.get();
  };
  Enter();
  AnalyticsManager::SendFTUE("FIRST");
  EXPECT_THAT(nextPost("500 Sorry"), HasSubstr(R"({"event":"FTUE_STEP","params":{"STEP":"FIRST"}})"));
  // The refusal must have been dealt with before the next Enter(), or the first run could end with
  // the batch still on its way.
  ASSERT_TRUE(Eventually([&] { return Logged("kept for a retry"); }));

  Enter();
  AnalyticsManager::SendFTUE("SECOND");
  EXPECT_THAT(nextPost("204 No Content"), HasSubstr("FIRST"));
  // The 204 before this one settled the old batch, so FIRST must not come a second time.
  EXPECT_THAT(nextPost("204 No Content"), AllOf(HasSubstr("SECOND"), Not(HasSubstr("FIRST"))));
}

TEST_F(ServicesTest, ABoundedFileKeepsItsNewestWholeLines) {
  Enter();
  const BoundedFile file{"lines.txt", 100};
  for (int line = 1000; line < 1100; ++line) {
    // The newline inside an entry is stored as a space, so each entry stays one line: "1000 !" and
    // its newline, 7 bytes. At most 14 of them fit into 100 bytes. The pattern below wants at
    // least seven whole ones, ending with 1099.
    file.Append(fmt::format("{}\n!", line));
    ASSERT_LE(file.Read().size(), 100u);
  }
  EXPECT_THAT(file.Read(), testing::MatchesRegex("(10[0-9][0-9] !\n){6,}1099 !\n"));
}

TEST_F(ServicesTest, OnlyAYesIsRememberedAndTheFocusComesBackAfterEitherAnswer) {
  struct Asker : Component {
    std::vector<bool> answers;
    // Reads the permission at the moment the focus returns, which shows that the answer is in
    // place by then.
    void OnFocus(bool focused) override {
      if (focused) answers.push_back(Permissions::IsGranted(Permissions::kCamera));
    }
  };
  Enter();
  const auto& asker = Scenes::Active().AddChild("Asker").Add<Asker>();
  // The refusal comes first: the second request must bring up the picture again, so a no was not
  // remembered.
  for (const char* answer : {"DenyPermission", "AllowPermission"}) {
    Permissions::Request(Permissions::kCamera);
    game->Step(1);
    EXPECT_EQ(game->See("Picture").value().sprite, "frame/prompts/camera");
    Tap(answer);
    EXPECT_FALSE(Time::IsPaused() || Sees("Picture"));
  }
  EXPECT_THAT(asker.answers, ElementsAre(false, true));

  Enter();
  EXPECT_TRUE(Permissions::IsGranted(Permissions::kCamera));
  EXPECT_FALSE(Permissions::IsGranted(Permissions::kMicrophone));
}

}  // namespace
}  // namespace pelora
