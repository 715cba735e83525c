// Building a chain by touch, and the rule for what may be linked.
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "frame/audio_manager.h"
#include "minigames/score/pomplu/pomplu_controller.h"

namespace pelora {
namespace {

constexpr float kTouchingGap = 0.02f;
constexpr size_t kLongestSearch = 50;

// Gives null where no collider of the token layer lies under the finger.
PompluToken* TokenUnderFinger() {
  const Vec2 finger = Ref(Camera::Main())->ScreenToWorldPoint(Vec3(Input::Position(), 0));
  const Collider2D* hit = Physics2D::Overlap(Shape2D::Point(finger), MaskOf(kTokenLayer));
  return hit ? hit->object.Get<PompluToken>() : nullptr;
}

}  // namespace

// Runs on every held frame, so a finger resting on the chain's last token must change nothing:
// that token is selected and is not the last but one, so the method returns early.
void PompluController::Pressed() {
  PompluToken* token = TokenUnderFinger();
  if (!token || token->tokenID == tokenIDThatCouldntMatch) return;
  if (token->selected) {
    // With A, B and C chained, touching B takes C off, while touching A or C does nothing.
    const bool backtracking = tokenSelected.size() >= 2 && tokenSelected.end()[-2].Get() == token;
    if (!backtracking) return;
    UnlinkLast();
    SelectComboNumber();
  } else if (tokenSelected.empty() || HaveTheRequisites(LastElementSelected(), *token)) {
    Link(*token);
    SelectComboNumber();
  }
  // The chain has a token here: a first one is linked without a test, and unlinking needs at least
  // two.
  FindPossibleConnections(LastElementSelected());
}

void PompluController::Link(PompluToken& token) {
  AudioManager::PlaySound(SoundID::BOX_BUBBLE_POP);
  // The size is read before the token is added, so this is true from the fourth token on.
  token.SetAsSelected(tokenSelected.size() >= numberOfElementsToDoACombo);
  if (!tokenSelected.empty()) LastElementSelected().SetAsNonSelected(false);
  token.selected = true;
  tokenSelected.push_back(token);
}

void PompluController::UnlinkLast() {
  LastElementSelected().selected = false;
  LastElementSelected().SetAsNonSelected(true);
  tokenSelected.pop_back();
}

void PompluController::Release() {
  if (tokenSelected.size() < numberOfElementsToDoACombo) return DropChain();
  ClearChainMarks();
  PayOut();
}

void PompluController::DropChain() {
  // A chain that is popping is left whole, even when the game ends or the board is covered
  // meanwhile.
  if (tokenSelected.empty() || isPopping) return;
  ClearChainMarks();
  while (!tokenSelected.empty()) UnlinkLast();
  txt_pompluTokenMovements->object.SetActive(false);
}

// Needs a chain that is not empty, as the kind is read from its first token; callers clear the
// marks before they take the chain apart.
void PompluController::ClearChainMarks() {
  for (const auto& token : tokens[size_t(CurrentTokenID())]) token->SetOutRange();
  SetLineRenderer({});
}

// The ray cast stands last, so it is made only for pairs of one kind that are near enough.
bool PompluController::HaveTheRequisites(const PompluToken& a, const PompluToken& b) const {
  return a.tokenID == b.tokenID &&
         glm::distance(Vec2(a.object.Position()), Vec2(b.object.Position())) <= maxDistanceBetweenNodes &&
         !AreThereBetweenPomplus(a, b);
}

bool PompluController::AreThereBetweenPomplus(const PompluToken& a, const PompluToken& b) {
  const Vec2 from = a.object.Position(), way = Vec2(b.object.Position()) - from;
  const float gap = glm::length(way) - a.GetRadius() - b.GetRadius();
  // Tokens that nearly touch are linked without a cast: with radii of 0.5 and centres 1.01 apart,
  // the gap is 0.01.
  if (gap <= kTouchingGap) return false;
  // From centre to centre, less the two tokens themselves, is from surface to surface.
  return std::ranges::any_of(
      Physics2D::CastAll(Shape2D::Point(from), way, glm::length(way)), [&](const Hit2D& hit) {
        // The ray runs between the centres and so meets both ends too; whatever else it hits
        // breaks the link.
        return &hit.collider->object != &a.object && &hit.collider->object != &b.object;
      });
}

// Breadth first: `reached` is the result up to `next`, and the queue from there on.
PompluController::Tokens PompluController::GetPossibleConnections(PompluToken& start) const {
  Tokens reached{start};
  // Walks by index because push_back may move the vector's storage, which would invalidate an
  // iterator.
  for (size_t next = 0; next < reached.size(); ++next) {
    for (const auto& candidate : tokens[size_t(start.tokenID)]) {
      if (candidate->selected || std::ranges::find(reached, candidate) != reached.end()) continue;
      if (HaveTheRequisites(*reached[next], *candidate)) reached.push_back(candidate);
    }
    // After 50 tokens have been expanded the result is cut to 50, so the next index equals the
    // size and the loop ends.
    if (next + 1 == kLongestSearch) {
      EngineLog::Info("MaxIterations");
      reached.resize(kLongestSearch);
    }
  }
  return reached;
}

void PompluController::FindPossibleConnections(PompluToken& start) {
  for (const auto& token : tokens[size_t(start.tokenID)]) token->SetOutRange();
  for (const auto& token : GetPossibleConnections(start)) token->SetOnRange();
  // The search puts the start itself into its result, so its mark is taken off again.
  start.SetOutRange();
}

void PompluController::UpdateLineRenderer() {
  std::vector<Vec3> positions;
  for (const auto& token : tokenSelected) positions.push_back(token->object.Position() - Vec3(0, 0, 1));
  SetLineRenderer(std::move(positions));
}

void PompluController::SelectComboNumber() {
  // The last chain's number may still be fading, and would take this one with it.
  scoreMovement.Kill();
  const PompluToken& last = LastElementSelected();
  Text& label = *txt_pompluTokenMovements;
  label.text = std::to_string(tokenSelected.size());
  label.object.SetPosition(KeptInView(last.object.Position() + Vec3(1, 1, 0) * last.GetRadius(), 0.7f));
  label.object.SetActive(true);
}

Vec3 PompluController::KeptInView(Vec3 position, float halfWidth) const {
  // With a half-view of 5 and a half-width of 0.7, x is held within -4.3 and 4.3. The half-width
  // must not exceed the half-view, or the bounds given to clamp would cross.
  const float reach = cameraHorizontalExtents - halfWidth;
  return {std::clamp(position.x, -reach, reach), position.y, position.z};
}

}  // namespace pelora
