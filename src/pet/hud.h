// Builders of what most scenes show around their play: the top bar and the thinking bubble.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "pet/coin_label.h"

namespace pelora {

/// An empty row, `kTopRowHeight` high, along the top of a safe area and below the banner.
Object& AddTopRow(Object& safeArea, bool hasTopBanner = true);
/// The same row with a `CameraScreenTopbar`.
Object& AddCameraTopRow(Object& safeArea);

/// The balance, as the button "OpenShop" that opens the shop, at the right end of `row`. The number is the
/// object "CoinsText", and the `CoinLabel`'s object carries the `Button`.
CoinLabel& AddCoinCounter(Object& row, float rightMargin = 24);
/// At the left end of `row`; hand it to `PlayerStatus::SetExperienceBar`. Its children are "Fill",
/// "PinkCircle" with "LevelText", and "BlockedIcon"; its animator has "Level_Activity_Open" and "..._Close".
Object& AddExperienceBar(Object& row, float leftMargin = 24);

/// A game's or activity's bar: the way back, named after its operation, and the coins.
struct GameTopBar {
  Object& row;
  Button& back;
  CoinLabel& coins;
};
GameTopBar AddGameTopBar(Object& safeArea, std::string backName, bool hasTopBanner = true);

/// A room's bar. `leaveCorner` keeps the right end free for one round button.
struct RoomTopBar {
  Object& row;
  Object& experienceBar;
  CoinLabel& coins;
};
RoomTopBar AddRoomTopBar(Object& safeArea, bool leaveCorner = false);

/// A hidden cloud beside Pelora's head, with the states "Thinking_Open", "Thinking_Idle" and
/// "Thinking_Close". Its child 0 is the button `buttonName`, whose child 0 is the picture.
Animator& AddThinkingBubble(Object& canvas, std::string buttonName, std::string_view picture);

}  // namespace pelora
