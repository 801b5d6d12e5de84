// The hair families, and what stands in where a family lacks a picture.
#include "layers/wardrobes.h"

namespace skyclash {
namespace {

using Substitutes = std::vector<Substitute>;

/// Hair has fewer special pictures than the body: some serve two specials, or a wind-up and its hold.
PictureScheme withHairSpecials(PictureScheme scheme) {
    // Each pair is a wind-up and its hold. The first and fourth entries share Special1, and the
    // fifth shows Special5 for both halves.
    scheme.firstSpecials = {{"Special1", "Special1Hold"},
                            {"Special3", "Special3Hold"},
                            {"Special4", "Special4Hold"},
                            {"Special1", "Special1Hold"},
                            {"Special5", "Special5"}};
    scheme.secondSpecials = {{"Special7", "Special7Hold"},
                             {"Special6", "Special6"},
                             {"Special8", "Special8Hold"},
                             {"Special9", "Special9Hold"}};
    return scheme;
}

// withHairSpecials uses Special6 for both wind-up and hold; the braid family has a hold picture of
// its own, and this puts it in.
constexpr Substitute braidHold{Pose::Special2Hold, "DrusselHairSpecial6Hold", 1};

struct Family {
    std::string_view prefix;
    Substitutes substitutes;
};

/// Adds to a family's substitutes: these poses show no hair.
Substitutes hiddenInKnockBacks(Substitutes substitutes) {
    // Hurt1 is not among them, so it keeps the family's own picture. The argument is a copy, and
    // the three entries go after whatever the family already lists.
    for (const Pose pose : {Pose::Hurt2, Pose::Hurt3, Pose::Hurt4}) substitutes.push_back({pose, noPicture});
    return substitutes;
}

/// Forms 1 and 2 share the Vyr family. The entrance and the knock-out show the base family in every form.
Style player1Style(const Family& base, const Family& vyr, const Family& god,
                   const Substitutes& inOtherForms = {}) {
    const PictureScheme scheme =
        withHairSpecials({{"Damage1", "Damage2", "Damage4", "Damage5"}, "AirIdle", "Fighter1Form0Transform"});
    // Made first because the transformed tables borrow its Entrance and Dead pictures.
    const PictureTable baseTable(base.prefix, scheme, base.substitutes);
    const auto transformed = [&](const Family& family) {
        return PictureTable(family.prefix, scheme, family.substitutes,
                            {&baseTable, {Pose::Entrance, Pose::Dead}});
    };
    // A form's number is its place in the list: 0 is base, 1 and 2 are vyr, 3 is god. The table
    // after the list, with the prefix unchanged, is for other forms.
    return {{baseTable, transformed(vyr), transformed(vyr), transformed(god)},
            transformed({unchanged, inOtherForms})};
}

/// The opponent's form decides only in its specials and, if `formShowsWhenHurt`, in the hurt poses.
Style player2Style(const Family& base, std::string_view vyr, std::string_view transform,
                   bool formShowsWhenHurt) {
    const PictureScheme scheme =
        withHairSpecials({{"Damage1", "Damage5", "Damage3", "Damage4"}, "Idle", transform});
    const PictureTable baseTable(base.prefix, scheme, base.substitutes);
    PictureTable::Loan loan{&baseTable, {}};
    for (int number = 0; number < poseCount; ++number) {
        const auto pose = static_cast<Pose>(number);
        // Both ranges lean on the order of Pose: a value inserted between Special1 and
        // Special2Hold, or between Hurt1 and Hurt4, would count as one of them.
        const bool special = pose >= Pose::Special1 && pose <= Pose::Special2Hold;
        const bool hurt = pose >= Pose::Hurt1 && pose <= Pose::Hurt4;
        // Whatever the form does not decide is borrowed from the base table. Idle is in neither
        // range, so it is borrowed; Hurt2 is borrowed when formShowsWhenHurt is false and comes
        // from the form's own table when it is true.
        if (!special && !(hurt && formShowsWhenHurt)) loan.poses.push_back(pose);
    }
    // Form 0 uses the base table and form 1 the vyr one. The unchanged table that follows borrows
    // the same poses.
    return {{baseTable, {vyr, scheme, {}, loan}}, {unchanged, scheme, {}, loan}};
}

}  // namespace

const Wardrobe& player1Hair() {
    static const Wardrobe wardrobe{
        player1Style({noPicture},
                     {"Hair0Vyr", hiddenInKnockBacks({{Pose::Idle, "Hair0Vyrldle"},
                                                      {Pose::DownAttack, "Hair0VyrCombo1Attack4"}})},
                     {"Hair0God", hiddenInKnockBacks({{Pose::DownAttack, "Hair0GodCombo1Attack4"}})},
                     hiddenInKnockBacks({})),
        player1Style(
            {"Hair3"},
            {"Hair3Vyr", {{Pose::Ground5, "Hair3Combo1Attack5"}, {Pose::DownAttack, "Hair3Combo2Attack4"}}},
            {"Hair3God", {{Pose::DownAttack, "Hair3GodCombo1Attack4"}}}),
        player1Style(
            {"DrusselHair", {braidHold}}, {"DrusselVyrHair", hiddenInKnockBacks({})},
            {"DrusselGodHair", hiddenInKnockBacks({{Pose::DownAttack, "DrusselGodHairCombo2Attack2"}})}),
        player1Style({"PellamHair"}, {"PellamHairVyr"},
                     {"PellamHairGod", {{Pose::DownAttack, "PellamHairGodIdle"}}}),
    };
    return wardrobe;
}

// The first entry is bare, where player one's first style still has vyr and god hair. The
// DrusselHair style alone passes false, so its hurt poses come from the base family even when
// transformed.
const Wardrobe& player2Hair() {
    static const Wardrobe wardrobe{
        bareStyle(withHairSpecials({})),
        player2Style({"Hair3"}, "Hair3Vyr", "Hair3Transform", true),
        player2Style({"DrusselHair", {braidHold}}, "DrusselVyrHair", "Hair3Transform", false),
        player2Style({"PellamHair"}, "PellamHairVyr", "BaseTransform", true),
    };
    return wardrobe;
}

}  // namespace skyclash
