/*
 * Plays Othello on a square board, for two players or for one against a cow that places white at
 * random. A click or the cow's routine calls PutStone, which turns the enclosed stones, and Change
 * then hands over the turn, passes it back or ends the game. The rules read the shared player and
 * rival, so these must be right before any move is counted. Texts and the result go out through
 * OthelloManager, whose phase ends the battle.
 */
#include "game/sidescenes/minigames/othello/othello.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/graphics/renderer.h"
#include "game/combat/effects/effect_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/sidescenes/minigames/othello/othello_manager.h"
#include "game/sidescenes/minigames/othello/othello_select.h"

namespace game {
namespace {

constexpr Vec2Int kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

OthelloManager& Flow() {
    return *OthelloManager::Instance();
}

}  // namespace

REGISTER_TYPE(OthelloCell);
REGISTER_TYPE(Othello);

void OthelloCell::Describe(Fields<OthelloCell>& f) {
    f.Watch("x", &OthelloCell::x);
    f.Watch("y", &OthelloCell::y);
    f.Watch("stone", &OthelloCell::stone);
}

void OthelloCell::Set(Stone value) {
    // The old figure goes first, so a turned stone is a new figure in place of the old one, not a
    // recoloured one.
    Destroy(npc);
    stone = value;
    if (stone == Stone::Empty) return;
    npc = Instantiate(stone == Stone::Black ? othello->blackPrefab : othello->whitePrefab, Owner().Position(),
                      kNoRotation);
}

void OthelloCell::FlashFor(Stone player) {
    // Each mark is compared with its own colour, so Empty matches neither and puts out both.
    GetComponent<Renderer>()->SetEnabled(player == Stone::Black);
    Owner().Child(0)->GetComponent<Renderer>()->SetEnabled(player == Stone::White);
}

void Othello::Describe(Fields<Othello>& f) {
    f.Required("OthelloSelectScript", &Othello::OthelloSelectScript);
    f.Required("CellFolder", &Othello::CellFolder);
    f.Required("cellPrefab", &Othello::cellPrefab);
    f.Required("blackPrefab", &Othello::blackPrefab);
    f.Required("whitePrefab", &Othello::whitePrefab);
    f.Field("MATRIX_NUM", &Othello::MATRIX_NUM);
    f.Field("OnPutCow_Black", &Othello::OnPutCow_Black);
    f.Field("OnPutCow_White", &Othello::OnPutCow_White);
    f.Watch("othelloMode", &Othello::othelloMode);
    f.Watch("player", &Othello::player);
    f.Watch("black_count", &Othello::black_count);
    f.Watch("white_count", &Othello::white_count);
}

void Othello::Init(bool isCow) {
    // Set before Init, which ends in FlashCellsCanPut and there picks texts and marks by the mode.
    othelloMode = isCow ? OthelloMode::Cow : OthelloMode::Player;
    Init();
}

void Othello::Init() {
    MakeCells();
    // With 6 squares a side, half is 3: white gets (2, 2) and (3, 3), black gets (2, 3) and (3,
    // 2).
    const int half = MATRIX_NUM / 2;
    At(half - 1, half - 1).Set(Stone::White);
    At(half - 1, half).Set(Stone::Black);
    At(half, half - 1).Set(Stone::Black);
    At(half, half).Set(Stone::White);
    // Both sides must be set before FlashCellsCanPut, since CountLine looks for rival stones
    // closed off by one of the player's.
    player = Stone::Black;
    rival = Stone::White;
    CountStones();
    FlashCellsCanPut();
}

void Othello::MakeCells() {
    const Vec3 scale = Owner().LocalScale();
    board.clear();
    // Rows form the outer loop because At finds a cell at y * MATRIX_NUM + x; another order would
    // mix up the squares.
    for (int y = 0; y < MATRIX_NUM; ++y) {
        for (int x = 0; x < MATRIX_NUM; ++x) {
            const Vec3 place =
                cellPrefab->Position() - Vec3(x, 0, y) * Vec3(scale.x, 0, scale.y) * kOthelloCellSize;
            const Ref<OthelloCell> cell = Instantiate(*cellPrefab, place, cellPrefab->Rotation(), CellFolder)
                                              .GetComponent<OthelloCell>();
            cell->othello = this;
            cell->x = x;
            cell->y = y;
            board.push_back(cell);
        }
    }
    // The first cell stands exactly where the template does, so the template must go once the
    // copies are made.
    Destroy(cellPrefab);
}

bool Othello::Check(int x, int y, Stone stone) const {
    // The bounds are tested before At, which indexes the board unchecked. CountLine relies on this
    // to stop at the edge.
    return x >= 0 && x < MATRIX_NUM && y >= 0 && y < MATRIX_NUM && At(x, y).stone == stone;
}

int Othello::CountLine(int x, int y, Vec2Int step) const {
    int count = 0;
    Vec2Int cell = Vec2Int(x, y) + step;
    for (; Check(cell.x, cell.y, rival); cell += step) ++count;
    // Two rival stones followed by one of the player's give 2. The same two followed by an empty
    // square or the edge give 0, as nothing closes them in.
    return Check(cell.x, cell.y, player) ? count : 0;
}

int Othello::CountStone(int x, int y) const {
    // Occupied squares and those off the board give 0, so PutStone refuses them without a test of
    // its own.
    if (!Check(x, y, Stone::Empty)) return 0;
    int count = 0;
    for (const Vec2Int& step : kDirections) count += CountLine(x, y, step);
    return count;
}

bool Othello::CanPut() const {
    return std::ranges::any_of(
        board, [this](const Ref<OthelloCell>& cell) { return CountStone(cell->x, cell->y) > 0; });
}

int Othello::PutStone(int x, int y) {
    const int turned = CountStone(x, y);
    if (turned == 0) return 0;
    for (const Vec2Int& step : kDirections) {
        // The count is taken once for each direction, before its stones change. Lines from one
        // square share no other square, so turning one leaves the other counts as they were.
        for (int far = CountLine(x, y, step); far > 0; --far) Claim(At(x + step.x * far, y + step.y * far));
    }
    Claim(At(x, y));
    CountStones();
    // The placed stone is added to the turned ones, so an allowed move gives at least 2.
    return turned + 1;
}

void Othello::Claim(OthelloCell& cell) {
    cell.Set(player);
    const bool white = player == Stone::White;
    (white ? OnPutCow_White : OnPutCow_Black).Invoke();
    EffectManager::EffectPlay(white ? EffectType::CowSummon_Red : EffectType::CowSummon_Blue,
                              cell.Owner().Position());
}

void Othello::CountStones() {
    const auto stoneOf = [](const Ref<OthelloCell>& cell) { return cell->stone; };
    black_count = static_cast<int>(std::ranges::count(board, Stone::Black, stoneOf));
    white_count = static_cast<int>(std::ranges::count(board, Stone::White, stoneOf));
    Flow().CountStonesTextUpdate(black_count, white_count);
}

int Othello::Change() {
    Flow().CantPutTextClear();
    // The first swap gives the rival the turn. If the rival cannot move, the second swap returns
    // it to the side that just moved, and if that side is stuck too, the game is over.
    for (const Outcome outcome : {Swapped, Passed}) {
        std::swap(player, rival);
        if (CanPut()) {
            FlashCellsCanPut();
            Log("Change {}", static_cast<int>(outcome));
            return outcome;
        }
        // The notice is not among the turn texts, so after a pass it stays beside the new turn
        // text until the next Change clears it.
        ShowCantPut();
    }
    Log("Change 3");
    ClearFlash();
    Finish();
    return Finished;
}

void Othello::ShowCantPut() const {
    Flow().TurnTextUpdate(
        *(player == Stone::White ? Flow().TextObj_CantPutWhite : Flow().TextObj_CantPutBlack));
}

void Othello::Finish() const {
    OthelloManager& flow = Flow();
    const bool againstCow = othelloMode == OthelloMode::Cow;
    if (black_count == white_count) return flow.GoResult(*flow.TextObj_Draw);
    if (black_count < white_count)
        return flow.GoResult(*(againstCow ? flow.TextObj_CowWin : flow.TextObj_Player2Win));
    flow.GoResult(*(againstCow ? flow.TextObj_YouWin : flow.TextObj_Player1Win));
    // Reached only when black has more stones, since a draw and a win for white have returned
    // above.
    if (againstCow) SteamAchievements::Unlock(ACHVType::The_Divine_Move);
}

void Othello::FlashCellsCanPut() {
    OthelloManager& flow = Flow();
    const bool black = player == Stone::Black;
    if (othelloMode == OthelloMode::Cow) {
        flow.TurnTextUpdate(*(black ? flow.TextObj_YouTurn : flow.TextObj_CowTurn));
    } else {
        flow.TurnTextUpdate(*(black ? flow.TextObj_Player1Turn : flow.TextObj_Player2Turn));
    }
    ClearFlash();
    // The old marks are already out by now, so the board shows none while the cow is to move.
    if (IsCowsTurn()) return;
    for (const Ref<OthelloCell>& cell : board) {
        if (CountStone(cell->x, cell->y) > 0) cell->FlashFor(player);
    }
}

void Othello::ClearFlash() {
    for (const Ref<OthelloCell>& cell : board) cell->FlashFor(Stone::Empty);
}

void Othello::ClickCell(int x, int y) {
    // The order matters: Change may run only after an allowed move. The cow is started only on
    // Swapped, because after Passed the same player moves again and after Finished nobody does.
    if (!IsCowsTurn() && PutStone(x, y) > 0 && Change() == Swapped) NextTurn();
}

void Othello::NextTurn() {
    if (othelloMode == OthelloMode::Cow) StartRoutine(PlayCow());
}

Routine Othello::PlayCow() {
    do {
        co_await WaitSeconds(Random().Range(1.0f, 3.0f));
        // Tries random squares until PutStone accepts one. This ends because Change has already
        // found that white has a move.
        for (bool placed = false; !placed;) {
            const int x = Random().Range(0, MATRIX_NUM);
            placed = PutStone(x, Random().Range(0, MATRIX_NUM)) > 0;
        }
    } while (Change() == Passed);
}

}  // namespace game
