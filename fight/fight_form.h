// Fight night: the managed boxer against an opponent from the roster, fought round
// by round on a scorecard of one-line lists, to a knockout or the judges' verdict.
#pragma once

#include "fight/rounds.h"
#include "fight/verdicts.h"
#include "office/game_form.h"

// The form object is kept between bouts, so whatever a bout changes on it must be put back by
// command13Click before the next one.
class Form7 : public GameForm {
    Q_OBJECT
public:
    // Shown by command14Click ahead of the verdict draw.
    static constexpr const char* analystNote =
        "The scores below are scored by ringside analyst Greta Olvanson, the scores that decide the bout are "
        "tabulated by ringside judges, Emil Fanshawe, Rolf Quennell, and Anselm Tarrow.";
    // Shown on Continue; it points to the two office buttons, one of which handBack has enabled.
    static constexpr const char* reminder = "Reminder: Refresh wins and losses after each fight";

    explicit Form7(Forms& game);
    void formLoad() override;

    // These references are bound by name after GameForm has built the controls from the layout
    // table and before the constructor's body runs. A name or type changed here must be changed in
    // the table too.
    platform::CommandButton& Command16 = control<platform::CommandButton>("Command16");
    platform::CommandButton& Command15 = control<platform::CommandButton>("Command15");
    platform::CommandButton& Command14 = control<platform::CommandButton>("Command14");
    platform::CommandButton& Command13 = control<platform::CommandButton>("Command13");
    // The round buttons count down: round r is Command(13 - r), so Command12 is round 1 and
    // Command1 is round 12.
    platform::CommandButton& Command12 = control<platform::CommandButton>("Command12");
    platform::CommandButton& Command11 = control<platform::CommandButton>("Command11");
    platform::CommandButton& Command10 = control<platform::CommandButton>("Command10");
    platform::CommandButton& Command9 = control<platform::CommandButton>("Command9");
    platform::CommandButton& Command8 = control<platform::CommandButton>("Command8");
    platform::CommandButton& Command7 = control<platform::CommandButton>("Command7");
    platform::CommandButton& Command6 = control<platform::CommandButton>("Command6");
    platform::CommandButton& Command5 = control<platform::CommandButton>("Command5");
    platform::CommandButton& Command4 = control<platform::CommandButton>("Command4");
    platform::CommandButton& Command3 = control<platform::CommandButton>("Command3");
    platform::CommandButton& Command2 = control<platform::CommandButton>("Command2");
    platform::CommandButton& Command1 = control<platform::CommandButton>("Command1");
    platform::Frame& Frame1 = control<platform::Frame>("Frame1");
    platform::ListBox& List1 = control<platform::ListBox>("List1");
    platform::ComboBox& Combo1 = control<platform::ComboBox>("Combo1");
    platform::Label& Label2 = control<platform::Label>("Label2");
    platform::Label& Label1 = control<platform::Label>("Label1");
    // The opponent's row: round r is List(r + 13), from List14 to List25.
    platform::ListBox& List25 = control<platform::ListBox>("List25");
    platform::ListBox& List24 = control<platform::ListBox>("List24");
    platform::ListBox& List23 = control<platform::ListBox>("List23");
    platform::ListBox& List22 = control<platform::ListBox>("List22");
    platform::ListBox& List21 = control<platform::ListBox>("List21");
    platform::ListBox& List20 = control<platform::ListBox>("List20");
    platform::ListBox& List19 = control<platform::ListBox>("List19");
    platform::ListBox& List18 = control<platform::ListBox>("List18");
    platform::ListBox& List17 = control<platform::ListBox>("List17");
    platform::ListBox& List16 = control<platform::ListBox>("List16");
    platform::ListBox& List15 = control<platform::ListBox>("List15");
    platform::ListBox& List14 = control<platform::ListBox>("List14");
    // The managed boxer's row: round r is List(r + 1), from List2 to List13.
    platform::ListBox& List13 = control<platform::ListBox>("List13");
    platform::ListBox& List12 = control<platform::ListBox>("List12");
    platform::ListBox& List11 = control<platform::ListBox>("List11");
    platform::ListBox& List10 = control<platform::ListBox>("List10");
    platform::ListBox& List9 = control<platform::ListBox>("List9");
    platform::ListBox& List8 = control<platform::ListBox>("List8");
    platform::ListBox& List7 = control<platform::ListBox>("List7");
    platform::ListBox& List6 = control<platform::ListBox>("List6");
    platform::ListBox& List5 = control<platform::ListBox>("List5");
    platform::ListBox& List4 = control<platform::ListBox>("List4");
    platform::ListBox& List3 = control<platform::ListBox>("List3");
    platform::ListBox& List2 = control<platform::ListBox>("List2");

private:
    // The Click action of every round button.
    void roundClick(const fight::Round& round);
    void scoreRound(const fight::Round& round, fight::Side winner, bool lowersRank);
    // Ends the bout: marks this round, closes the later ones, hides their buttons and opens the
    // way to Continue.
    void knockOut(const fight::Round& round, fight::Side winner, bool lowersRank);
    void lowerRank();
    // Enables the office button that counts this result, for the winner given as seen from the
    // player's side.
    void handBack(fight::Side winner);
    void command14Click();
    // Does for a decision what knockOut does for a knockout: reports the winner to the office and
    // enables Continue.
    void announce(const fight::Verdict& verdict);
    void command13Click();

    // Each round's controls, found once by the names its row gives them.
    struct RoundControls {
        // Pointers rather than references, so the array can be created first and filled by the
        // constructor. They own nothing.
        platform::CommandButton* button;
        platform::ListBox* youBox;
        platform::ListBox* himBox;
    };
    // The index is the distance from the table's first element, so fight::rounds[3] finds
    // m_rounds[3]. A copy of a round has an address outside the table and must not be passed.
    const RoundControls& controlsOf(const fight::Round& round) const { return m_rounds[&round - fight::rounds.data()]; }
    platform::CommandButton& roundButton(const fight::Round& round) const { return *controlsOf(round).button; }
    platform::ListBox& youBox(const fight::Round& round) const { return *controlsOf(round).youBox; }
    platform::ListBox& himBox(const fight::Round& round) const { return *controlsOf(round).himBox; }

    // Holds no usable pointers until the constructor's loop has filled it; the lookups above
    // depend on that.
    std::array<RoundControls, fight::rounds.size()> m_rounds;
};
