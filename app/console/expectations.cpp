/*
 * Backs the console's built-in `expect` checks. Each handler checks its word count, reads one
 * piece of engine state and returns quietly when it matches the script's words; otherwise it
 * throws ExpectationFailed with what was found, not what was wanted. Nothing here changes the
 * engine, and add_builtin_expectations ties the handlers to their names and usage texts. The casts
 * to Label and Button rely on component_at being given the matching type name.
 */
#include <ostream>

#include "console/builtin.hpp"
#include "console/values.hpp"
#include "platform/engine/clock.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"

namespace fl::console {

namespace {

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }
const char* yes_no(bool b) { return b ? "yes" : "no"; }

void label(Console& c, const Args& a) {
  a.need(2);
  // The text must match exactly. Quoting it in the failure makes an empty label or a trailing
  // blank visible.
  const auto& text = static_cast<Label&>(c.component_at(a[0], "Label")).text;
  if (text != a[1]) throw ExpectationFailed(in_quotes(text));
}

void active(Console& c, const Args& a) {
  a.need(2);
  const bool want = a.yes_no(1);
  const bool is = c.object_at(a[0]).active_in_hierarchy();
  if (is != want) throw ExpectationFailed(yes_no(is));
}

void pressable(Console& c, const Args& a) {
  a.need(2);
  const bool want = a.yes_no(1);
  const bool is = static_cast<Button&>(c.component_at(a[0], "Button")).effectively_pressable();
  if (is != want) throw ExpectationFailed(yes_no(is));
}

void setting(Console& c, const Args& a) {
  a.need(2);
  const auto value = c.engine().settings().find(a[0]);
  // A bare absent asks for a key that is not stored; in quotes it is ordinary text, so a setting
  // holding that very word can still be checked.
  const bool want_absent = a[1] == "absent" && !a.quoted(1);
  if (!value) {
    if (!want_absent) throw ExpectationFailed("absent");
    return;
  }
  // Integers are compared in their printed form, so a stored 7 matches 7 but not 07.
  if (const auto* i = std::get_if<std::int32_t>(&*value)) {
    if (want_absent || std::to_string(*i) != a[1]) throw ExpectationFailed(std::to_string(*i));
    return;
  }
  const auto& text = std::get<std::string>(*value);
  // "the text" in the message tells a stored text "5" from a stored integer 5.
  if (want_absent || text != a[1]) throw ExpectationFailed("the text " + in_quotes(text));
}

void field(Console& c, const Args& a) {
  a.need(4);
  Component& target = c.component_at(a[0], a[1]);
  // An unknown field throws CommandFailed here, so a misspelt name is not reported as a wrong
  // value.
  const FieldPart f = find_field(target.type(), a[2]);
  if (!field_equals(target, f, a[3])) throw ExpectationFailed(field_text(target, f));
}

void log(Console& c, const Args& a) {
  a.need(1, 2);
  const std::size_t n = c.engine().log().count(a[0]);
  // Without N one matching entry is enough; with N the count must be exact, so `expect log TEXT 0`
  // checks that it was never written.
  if (a.size() == 2) {
    const std::uint64_t want = a.count(1);
    if (n != want) throw ExpectationFailed("written " + std::to_string(n) + " times");
  } else if (n == 0) {
    throw ExpectationFailed("never written");
  }
}

void played(Console& c, const Args& a) {
  a.need(2);
  const std::uint64_t want = a.count(1);
  const std::size_t n = c.engine().audio().count(a[0]);
  if (n != want) throw ExpectationFailed("played " + std::to_string(n) + " times");
}

void timescale(Console& c, const Args& a) {
  a.need(1);
  const double want = a.number(0);
  const double is = c.engine().time().scale();
  if (!numbers_close(is, want)) throw ExpectationFailed(number_text(is));
}

void scene(Console& c, const Args& a) {
  a.need(1);
  const Scene* s = c.engine().scene();
  const std::string found =
      s == nullptr ? "no scene" : s->name() + " (build index " + std::to_string(s->build_index()) + ")";
  std::int64_t index = 0;
  bool by_index = true;
  // A word that parses as an integer is taken as a build index, and only Malformed turns it into a
  // name. A scene whose name is such a number therefore cannot be matched by name.
  try {
    index = a.int64(0);
  } catch (const Malformed&) {
    by_index = false;
  }
  // The null check comes first because both comparisons read the scene; with no scene every form
  // fails.
  const bool holds = s != nullptr && (by_index ? s->build_index() == index : s->name() == a[0]);
  if (!holds) throw ExpectationFailed(found);
}

void clock(Console& c, const Args& a) {
  a.need(1);
  const std::int64_t want = a.int64(0);
  const Ticks is = c.engine().time().local_ticks();
  // Ticks are compared exactly, with no tolerance.
  if (is != want) throw ExpectationFailed(std::to_string(is) + " ticks");
}

const char* held_up(bool held) { return held ? "held" : "up"; }

void key(Console& c, const Args& a) {
  a.need(2);
  // choice gives the position of the matched word, so "held" must stay first in the list.
  const bool want = a.choice(1, {"held", "up"}) == 0;
  const bool is = c.engine().input().key_held(a[0]);
  if (is != want) throw ExpectationFailed(held_up(is));
}

void button(Console& c, const Args& a) {
  a.need(2);
  const bool want = a.choice(1, {"held", "up"}) == 0;
  const bool is = c.engine().input().button_held(a[0]);
  if (is != want) throw ExpectationFailed(held_up(is));
}

void axis(Console& c, const Args& a) {
  a.need(2);
  const double want = a.number(1);
  const double is = static_cast<double>(c.engine().input().axis_raw(a[0]));
  // Decimals such as 0.1 have no exact binary form, so an exact comparison could fail on rounding
  // alone.
  if (!numbers_close(is, want)) throw ExpectationFailed(number_text(is));
}

}  // namespace

// The usage texts and the counts passed to need must change together: `log TEXT [N]` goes with
// need(1, 2).
void add_builtin_expectations(Console& c) {
  c.add_expectation("label", "expect label PATH TEXT", label);
  c.add_expectation("active", "expect active PATH yes|no", active);
  c.add_expectation("pressable", "expect pressable PATH yes|no", pressable);
  c.add_expectation("setting", "expect setting KEY VALUE|absent", setting);
  c.add_expectation("field", "expect field PATH TYPE FIELD[.x|.y] VALUE", field);
  c.add_expectation("log", "expect log TEXT [N]", log);
  c.add_expectation("played", "expect played CLIP N", played);
  c.add_expectation("timescale", "expect timescale V", timescale);
  c.add_expectation("scene", "expect scene NAME|INDEX", scene);
  c.add_expectation("clock", "expect clock TICKS", clock);
  c.add_expectation("key", "expect key NAME held|up", key);
  c.add_expectation("button", "expect button NAME held|up", button);
  c.add_expectation("axis", "expect axis NAME V", axis);
}

}  // namespace fl::console
