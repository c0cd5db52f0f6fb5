// The fight form's layout table and its actions: the round buttons, knockouts, the
// judges' decision and the end of a bout.
#include "fight/fight_form.h"

#include "assets/pictures.h"
#include "common/number_text.h"
#include "common/record.h"
#include "common/roster.h"
#include "office/office_form.h"

#include <cmath>

namespace {

using enum platform::Kind;
using enum platform::State;
using enum platform::Colours;
using fight::Side;
using platform::ControlSpec;

// The name ties the frame's own row in the table to the container of every row placed inside it.
constexpr const char* frame = "Frame1";

// Round r's column of the scorecard, from the frame's left edge.
int columnLeft(int r)
{
    // Round 1 starts at 360 and round 12 at 360 + 720 * 11 = 8280; with a box width of 495 the
    // last box ends at 8775, inside the right rule at 8880.
    return 360 + 720 * (r - 1);
}

// Round r's column caption; a box is known by its column and its row, "RD 3 You".
QString columnCaption(int r)
{
    return QStringLiteral("RD %1").arg(r);
}

// The row captions and the box names share these two words, so a box is named after the caption
// shown beside it.
constexpr const char* youRow = "You";
constexpr const char* himRow = "Him";

QString boxName(int r, const char* row)
{
    return columnCaption(r) + QLatin1Char(' ') + QLatin1String(row);
}

platform::FormSpec makeTable()
{
    // The twelve Calculate buttons share one rectangle, so only the front one can be clicked, and
    // hiding it uncovers the next round's. The two result buttons also share a place, over that of
    // Command14, and start hidden.
    std::vector<ControlSpec> rows{
        {"Command16", Button, "HE WINS!", 5280, 3240, 2535, 495, Hidden | Disabled, 60},
        {"Command15", Button, "YOU WIN!", 5280, 3240, 2535, 495, Hidden | Disabled, 59},
        {"Command14", Button, "Judges Decision?", 5280, 3120, 2535, 735, Disabled, 58},
        {"Command13", Button, "Continue", 1800, 3480, 2535, 375, Disabled, 57},
        {"Command12", Button, "Calculate RD 1", 1920, 3120, 2295, 255, Shown, 56},
        {"Command11", Button, "Calculate RD 2", 1920, 3120, 2295, 255, Shown, 55},
        {"Command10", Button, "Calculate RD 3", 1920, 3120, 2295, 255, Shown, 54},
        {"Command9", Button, "Calculate RD 4", 1920, 3120, 2295, 255, Shown, 53},
        {"Command8", Button, "Calculate RD 5", 1920, 3120, 2295, 255, Shown, 52},
        {"Command7", Button, "Calculate RD 6", 1920, 3120, 2295, 255, Shown, 51},
        {"Command6", Button, "Calculate RD 7", 1920, 3120, 2295, 255, Shown, 50},
        {"Command5", Button, "Calculate RD 8", 1920, 3120, 2295, 255, Shown, 49},
        {"Command4", Button, "Calculate RD 9", 1920, 3120, 2295, 255, Shown, 48},
        {"Command3", Button, "Calculate RD 10", 1920, 3120, 2295, 255, Shown, 47},
        {"Command2", Button, "Calculate RD 11", 1920, 3120, 2295, 255, Shown, 46},
        {"Command1", Button, "Calculate RD 12", 1920, 3120, 2295, 255, Shown, 45},
        {frame, Frame, "Your Boxer's Round by Round Scores (Scored from the table of Greta Olvanson)", 120, 4080, 9135,
         3135, Shown, 4, BlackOnGrey},
        {"List1", ListBox, "", 1800, 1920, 6015, 255, Disabled, 1, Default, 0, "Your boxer"},
        {"Combo1", ComboBox, "", 1800, 2640, 6015, 315, Shown, 0, Default, 0, "Opponent"},
        {"Label2", Label, "MAIN EVENT", 3720, 1320, 1815, 375, Shown, 3, GreyOnBlack, 13.5},
        {"Label1", Label, "VS", 4560, 2280, 855, 255, Shown, 2, GreyOnBlack},
        {"Image1", Image, assets::banner, 2760, -240, 3930, 1740, Shown, -1, Default, 0, assets::bannerShows},
    };

    // The scorecard, front-most first, placed from the frame's top left corner: the
    // Him row and the You row of boxes, rules and row captions, column captions,
    // column lines, then the column outlines.
    const auto inFrame = [&rows](ControlSpec row) {
        // Setting the container here keeps each scorecard row from having to name it. The lambda
        // holds rows by reference, so it must not be used once rows has been moved into the
        // result.
        row.container = frame;
        rows.push_back(row);
    };
    // The numbers 32 + r and 20 + r give 33 to 44 for this row and 21 to 32 for the next, running
    // up to Command1's 45 without a clash.
    for (int r = 12; r >= 1; --r)
        inFrame({fight::rounds[r - 1].himBox, ListBox, "", columnLeft(r), 2280, 495, 255, Shown, 32 + r, Default, 0,
                 boxName(r, himRow)});
    for (int r = 12; r >= 1; --r)
        inFrame({fight::rounds[r - 1].youBox, ListBox, "", columnLeft(r), 1080, 495, 255, Shown, 20 + r, Default, 0,
                 boxName(r, youRow)});
    inFrame({"Line18", Line, "", 240, 240, 8880, 240});
    inFrame({"Label18", Label, himRow, 360, 1920, 375, 255, Shown, 20, GreyBackground});
    inFrame({"Label17", Label, youRow, 360, 720, 375, 255, Shown, 19, GreyBackground});
    inFrame({"Line17", Line, "", 240, 1800, 8880, 1800});
    // Round 1's caption is Label3; the later rounds' are Label6 to Label16.
    for (int r = 12; r >= 1; --r)
        inFrame({QStringLiteral("Label%1").arg(r == 1 ? 3 : r + 4), Label, columnCaption(r), columnLeft(r), 240, 495,
                 255, Shown, r == 1 ? 5 : r + 6, GreyBackground});
    inFrame({"Line16", Line, "", 8880, 240, 8880, 480});
    inFrame({"Line15", Line, "", 240, 240, 240, 480});
    inFrame({"Line14", Line, "", 8880, 240, 8880, 840});
    inFrame({"Line13", Line, "", 240, 240, 240, 840});
    for (int n = 12; n >= 2; --n) {
        const int x = 960 + 720 * (n - 2);
        const int bottom = (n == 9 || n == 10) ? 840 : (n == 5 || n == 2) ? 600 : 720;
        inFrame({QStringLiteral("Line%1").arg(n), Line, "", x, 240, x, bottom});
    }
    // The outlines are 735 wide but step by 720, so neighbours overlap by 15 and leave no gap
    // between columns.
    for (int n = 13; n >= 2; --n)
        inFrame({QStringLiteral("Shape%1").arg(n), Shape, "", 240 + 720 * (n - 2), 600, 735, 2415});
    inFrame({"Line1", Line, "", 240, 600, 8880, 600});

    return {"Vadrik Gold", 1440, 1080, 9390, 7305, platform::FormColours::Black, std::move(rows)};
}

// Built once during static initialization; the rounds it reads are constexpr and so already in
// place.
const platform::FormSpec table = makeTable();

enum class Property { Visible, Enabled };

// One setting to restore for the next bout. command13Click applies the steps in array order and
// finds each button by its name.
struct ResetStep {
    const char* button;
    Property property;
    bool value;
};

// The round buttons come back from round 12 to round 1, so round 1's ends in front.
// clang-format off
constexpr std::array<ResetStep, 20> resetSteps{{
    {"Command1", Property::Visible, true},
    {"Command2", Property::Visible, true},
    {"Command3", Property::Visible, true},
    {"Command4", Property::Visible, true},
    {"Command5", Property::Visible, true},
    {"Command6", Property::Visible, true},
    {"Command7", Property::Visible, true},
    {"Command8", Property::Visible, true},
    {"Command9", Property::Visible, true},
    {"Command10", Property::Visible, true},
    {"Command11", Property::Visible, true},
    {"Command12", Property::Visible, true},
    {"Command13", Property::Visible, true},
    {"Command13", Property::Enabled, false},
    {"Command14", Property::Enabled, false},
    {"Command14", Property::Visible, true},
    {"Command15", Property::Enabled, false},
    {"Command16", Property::Enabled, false},
    {"Command15", Property::Visible, false},
    {"Command16", Property::Visible, false},
}};
// clang-format on

}  // namespace

Form7::Form7(Forms& game) : GameForm(game, table)
{
    // The loop variable must be a reference: the slot in m_rounds comes from the element's
    // address, and the click handler keeps referring to that element for as long as the form
    // lives.
    for (const fight::Round& round : fight::rounds) {
        m_rounds[&round - fight::rounds.data()] = {&control<platform::CommandButton>(round.button),
                                                   &control<platform::ListBox>(round.youBox),
                                                   &control<platform::ListBox>(round.himBox)};
        // roundButton reads m_rounds, so the slot has to be filled before this line.
        connect(&roundButton(round), &QPushButton::clicked, this, [this, &round] { roundClick(round); });
    }
    // Command15 and Command16 get no action here; announce only shows them, still disabled, to
    // display the result.
    connect(&Command14, &QPushButton::clicked, this, &Form7::command14Click);
    connect(&Command13, &QPushButton::clicked, this, &Form7::command13Click);
}

void Form7::formLoad()
{
    // The names go in once, in roster order. The choice is not read by the round or verdict draws,
    // so it does not change the odds.
    for (const char* name : common::roster)
        Combo1.addItem(QString::fromUtf8(name));
}

void Form7::roundClick(const fight::Round& round)
{
    // Compared by address, since the last round is known by its place in the table. Round 12 has
    // no knockout values, so pressing it in turn leads to the judges.
    if (&round == &fight::rounds.back())
        Command14.setEnabled(true);
    // One draw settles the whole round. In round 1 a draw of 5 is his win and also in rankWrites,
    // so the boxes get 9 and 10 and the rank drops by 5; a draw of 3 is your knockout and leaves
    // the rank alone.
    const float x = game.draw()(round.drawSize);
    for (int value = 1; value <= round.drawSize; ++value) {
        if (x != static_cast<float>(value))
            continue;
        // Looked up apart from the outcome, because a rank change can go with a win, a loss or a
        // knockout. The static_assert in fight/rounds.h ensures that just one of the four tests
        // below holds.
        const bool lowersRank = round.rankWrites.has(value);
        if (round.youWin.has(value))
            scoreRound(round, Side::You, lowersRank);
        if (round.heWins.has(value))
            scoreRound(round, Side::Him, lowersRank);
        if (round.knockoutByYou.has(value))
            knockOut(round, Side::You, lowersRank);
        if (round.knockoutByHim.has(value))
            knockOut(round, Side::Him, lowersRank);
    }
    roundButton(round).hide();
}

void Form7::scoreRound(const fight::Round& round, Side winner, bool lowersRank)
{
    const bool you = winner == Side::You;
    // Adds one entry to each box; command13Click later takes one entry from each, so the two must
    // stay in step.
    youBox(round).addItem(QString::fromLatin1(you ? fight::roundWon : fight::roundLost));
    himBox(round).addItem(QString::fromLatin1(you ? fight::roundLost : fight::roundWon));
    if (lowersRank)
        lowerRank();
}

void Form7::knockOut(const fight::Round& round, Side winner, bool lowersRank)
{
    // A knockout settles the bout without the judges, so the office learns the winner here rather
    // than through announce.
    handBack(winner);

    const bool you = winner == Side::You;
    youBox(round).addItem(QString::fromLatin1(you ? fight::knockout : fight::closed));
    himBox(round).addItem(QString::fromLatin1(you ? fight::closed : fight::knockout));
    // Stepping on from &round needs the table's own element, not a copy. A knockout in round 4
    // puts a dash in both boxes of rounds 5 to 12, so a bout fought in turn leaves one entry in
    // every box.
    for (const fight::Round* later = &round + 1; later != fight::rounds.end(); ++later) {
        youBox(*later).addItem(QString::fromLatin1(fight::closed));
        himBox(*later).addItem(QString::fromLatin1(fight::closed));
    }
    if (lowersRank)
        lowerRank();

    // Rounds 2 to 12; the round's own button hides itself when its click ends.
    for (auto later = fight::rounds.begin() + 1; later != fight::rounds.end(); ++later)
        roundButton(*later).hide();
    Command13.setEnabled(true);
}

void Form7::lowerRank()
{
    // Always a whole number: 5 below the rank rounded down, or below the start rank when
    // the box holds no number. Beyond 2^53 every double is whole, and the 5 may round away.
    platform::TextBox& rank = game.form3().intCap;
    // The start rank is parsed on every call, even when the box holds a number, because the
    // argument of value_or is always evaluated. The initial text must therefore stay a readable
    // number. A rank of 87.5 becomes 82, and an empty box gives 100 - 5 = 95.
    const QString startRank = QString::fromLatin1(common::record::rank.initial);
    const double base = std::floor(common::readNumber(rank.text()).value_or(*common::readNumber(startRank)));
    rank.setText(common::writeNumber(base - 5));
}

void Form7::handBack(Side winner)
{
    // Nothing is added to the record here. The enabled office button adds the win or loss when the
    // player presses it, then disables itself again.
    Form3& office = game.form3();
    (winner == Side::You ? office.Command16 : office.Command17).setEnabled(true);
}

void Form7::command14Click()
{
    game.services().messageBox.show(QString::fromUtf8(analystNote));
    // The draw size follows the table's length, so adding a verdict needs no change here. Draws
    // start at 1 and the array at 0: a draw of 2 takes verdicts[1], a loss.
    const float x = game.draw()(static_cast<int>(fight::verdicts.size()));
    for (int value = 1; value <= static_cast<int>(fight::verdicts.size()); ++value)
        if (x == static_cast<float>(value))
            announce(fight::verdicts[value - 1]);
}

void Form7::announce(const fight::Verdict& verdict)
{
    handBack(verdict.winner);
    game.services().messageBox.show(QString::fromUtf8(verdict.message));
    Command13.setEnabled(true);
    // Command14 covers the place of both result buttons, so it gives way before the winner's one
    // is shown.
    Command14.hide();
    (verdict.winner == Side::You ? Command15 : Command16).show();
}

void Form7::command13Click()
{
    game.services().messageBox.show(QString::fromUtf8(reminder));
    // Also disables Command13 itself, so Continue stays shut until the next bout is decided.
    for (const ResetStep& step : resetSteps) {
        auto& button = control<platform::CommandButton>(step.button);
        if (step.property == Property::Visible)
            button.setVisible(step.value);
        else
            button.setEnabled(step.value);
    }
    // Each list gives up its first entry. A list left empty by rounds pressed out of
    // turn from the keyboard has none to give and is passed over.
    List1.removeItem(0);
    for (const fight::Round& round : fight::rounds)
        youBox(round).removeItem(0);
    for (const fight::Round& round : fight::rounds)
        himBox(round).removeItem(0);
    // The office is shown before this form hides, so a window remains on screen throughout.
    game.form3().show();
    hide();
}
