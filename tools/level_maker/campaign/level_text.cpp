/*
 * Turns a draft into two texts that must agree: the JSON of the level's scene and the script of
 * pointer commands that plays it. The scene goes through a Writer, which gathers a line per
 * object, numbers the holes that ropes and planks refer to, and joins the lines at the end. The
 * script follows the draft's turns in order, with the moves of a turn before the tap on its
 * dispenser. Both take the dispensers' height from headHeight, so the taps keep to the row where
 * the level file puts them.
 */
#include "level_maker/campaign/level_text.h"

#include <fmt/format.h>

namespace LevelMaker {
namespace {

std::string Number(float value) {
  // Rounds to three decimals, so 1.23456 is written as 1.235. Adding 0.0 turns the negative zero
  // left by a value such as -0.0001 into a plain 0.
  return fmt::format("{:g}", std::round(value * 1000.0) / 1000 + 0.0);
}
std::string Point(Vec2 at) { return fmt::format("[{}, {}]", Number(at.x), Number(at.y)); }
/// A bar looks the same after half a turn.
float Upright(float degrees) {
  // The remainder lies between -90 and 90, so 170 becomes -10. An upright bar could come as -90 or
  // 90, and is written as 90 for both.
  return std::abs(degrees) == 90 ? 90 : std::remainder(degrees, 180.f);
}

/// A template's parameters.
class With {
 public:
  With& operator()(std::string_view name, float value) { return Text(name, Number(value)); }
  // The value goes in as raw JSON, so a string must bring its own quotes, while false or a list
  // goes in bare.
  With& Text(std::string_view name, std::string_view value) {
    members.push_back(fmt::format(R"("{}": {})", name, value));
    return *this;
  }
  std::string Member() const {
    return members.empty() ? "" : fmt::format(R"(, "with": {{{}}})", fmt::join(members, ", "));
  }

 private:
  std::vector<std::string> members;
};

class Writer {
 public:
  void Add(const Source& source, int balls) {
    // With a single head, front and back are the same and the midpoint is its own x. Heads at -1
    // and 2 give a position of 0.5 and a width of 3.
    const Head &left = source.front(), &right = source.back();
    const Vec2 at((left.x + right.x) / 2, headHeight);
    if (source.size() == 1)
      return Line("Dispenser", With()("color", left.color)("balls", balls), at);
    Line(
        "DoubleDispenser",
        With()("left", left.color)("right", right.color)("width", right.x - left.x)("pairs", balls),
        at);
  }

  void Add(const Piece& piece) {
    With length = With()("length", piece.length);
    With size = With()("width", piece.length)("height", piece.height);
    switch (piece.kind) {
      case Kind::tube: return Turned("Tube", With()("color", piece.color), piece);
      case Kind::bar: return Turned("Bar", length, piece);
      case Kind::peg: return Line("Peg", With()("radius", piece.length / 2), piece.at);
      case Kind::bumper: return Line("Bumper", {}, piece.at);
      case Kind::block: return Turned("Block", size, piece);
      case Kind::wedge: return Line("Wedge", size("facing", piece.way), piece.at);
      case Kind::roof: return Line("Roof", With()("width", piece.length), piece.at);
      case Kind::stickyBar:
        if (std::abs(piece.angle) > 35) length.Text("drips", "false");
        return Turned("StickyBar", length, piece);
      case Kind::breakable: return Turned("Breakable", length("color", piece.color), piece);
      case Kind::freeBar: return Turned("FreeBar", length, piece);
      case Kind::freeStickyBar:
        return Line("FreeBar", length.Text("material", R"("sticky")"), piece.at,
                    R"(, "rotation": 90, "tag": "Sticky")");
      case Kind::freeWedge: return Line("FreeWedge", size("facing", piece.way), piece.at);
      case Kind::horizontalSlider: return Tracked("HorizontalSlider", piece);
      case Kind::verticalSlider: return Tracked("VerticalSlider", piece);
      case Kind::rail: return Tracked("Rail", piece);
      case Kind::patrol: return Tracked("HorizontalPatrol", piece);
      case Kind::lift: return Tracked("VerticalPatrol", piece);
      case Kind::shuttle: return Tracked("Shuttle", piece);
      case Kind::rotator: return Line("Rotator", length("angle", Upright(piece.angle)), piece.at);
      case Kind::spinner:
        if (piece.isCross) length.Text("cross", "true");
        return Line("Spinner", length("speed", piece.way * 180 / period), piece.at);
      case Kind::chalk:
        return Line("Chalk", With()("ink", piece.length).Text("button", Point(piece.button)),
                    piece.at);
      case Kind::rope: return Rope(piece);
      case Kind::plank: return Plank(piece);
    }
  }

  std::string Text() const {
    return fmt::format("{{\"objects\": [\n  {}\n]}}\n", fmt::join(lines, ",\n  "));
  }

 private:
  void Line(std::string_view name, const With& with, std::optional<Vec2> at,
            std::string rest = "") {
    // Ropes and planks pass no position, as their holes place them. Whatever is in rest must begin
    // with its own comma.
    if (at) rest = fmt::format(R"(, "position": {}{})", Point(*at), rest);
    lines.push_back(fmt::format(R"({{"template": "{}"{}{}}})", name, with.Member(), rest));
  }

  void Turned(std::string_view name, const With& with, const Piece& piece) {
    const float angle = Upright(piece.angle);
    Line(name, with, piece.at, angle == 0 ? "" : R"(, "rotation": )" + Number(angle));
  }

  void Tracked(std::string_view name, const Piece& piece) {
    With with = With()("length", piece.length)("angle", piece.angle)("travel", piece.travel);
    if (piece.start != 0) with("start", piece.start);
    if (piece.kind == Kind::rail || piece.kind == Kind::shuttle) with("slope", piece.slope);
    // The travel is covered twice in a period, there and back: a travel of 3 in a period of 4
    // would give 1.5.
    if (piece.IsTimed()) with("speed", 2 * piece.travel / period);
    if (piece.IsTimed() && piece.way < 0) with.Text("forward", "false");
    Line(name, with, piece.at);
  }

  /// Writes the hole unless another rope has brought it already, and gives its name in quotes.
  std::string Hole(std::string_view kind, const With& with, Vec2 at) {
    // A position not yet in the list gives an index equal to its size, so after two holes the next
    // is Hole3. Only an exactly equal position shares a hole, and the first request settles its
    // template and parameters.
    const auto index = std::ranges::find(holes, at) - holes.begin();
    std::string name = fmt::format(R"("Hole{}")", index + 1);
    if (index == std::ssize(holes)) {
      holes.push_back(at);
      Line(kind, with, at, R"(, "name": )" + name);
    }
    return name;
  }

  void Rope(const Piece& rope) {
    std::vector<std::string> names;
    for (const Vec2 hole : rope.holes) names.push_back(Hole("PegHole", {}, hole));
    Line("Rope", With().Text("from", names[0]).Text("to", names[1]), std::nullopt);
  }

  void Plank(const Piece& plank) {
    const Rect board = BoardOf(plank);
    Line("ScrewBoard", With()("width", board.Size().x)("height", board.Size().y), board.Center());
    std::vector<std::string> names;
    for (const Vec2 hole : plank.holes) {
      // The first two holes hold the screws and are the ones the plank names below; further holes
      // start empty.
      names.push_back(
          Hole("ScrewHole", names.size() < 2 ? With() : With().Text("screw", "false"), hole));
    }
    Line("Plank", With().Text("holes", fmt::format("[{}, {}]", names[0], names[1])), std::nullopt);
  }

  std::vector<std::string> lines = {R"({"template": "LevelFrame"})"};
  std::vector<Vec2> holes;
};

std::string Words(Vec2 at) {
  return fmt::format("{} {}", Number(Snapped(at.x, 0.01f)), Number(Snapped(at.y, 0.01f)));
}
std::string Tap(Vec2 at) { return fmt::format("tap {}\n", Words(at)); }
std::string Drag(Vec2 from, Vec2 to) { return fmt::format("drag {} {}\n", Words(from), Words(to)); }

std::string Commands(const Piece& piece, const Move& move) {
  const auto& [index, from, to] = move;
  switch (piece.kind) {
    case Kind::rotator: {
      // A negative dot product means that the goal's b end is over a quarter turn away. As the bar
      // looks the same after half a turn, b is then dragged to the goal's a end, the shorter way
      // round.
      const bool isFarEnd = glm::dot(to.b - piece.at, from.b - piece.at) < 0;
      return Drag(from.b, isFarEnd ? to.a : to.b);
    }
    // A rope's move shifts one end: if a has changed, b is not looked at.
    case Kind::rope: return from.a != to.a ? Drag(from.a, to.a) : Drag(from.b, to.b);
    case Kind::chalk: return Drag(to.a, to.b);
    case Kind::plank: {
      const auto notIn = [](const Pose& one, const Pose& other) {
        // The count is 1 when the other pose also has the first screw, which selects the second,
        // and 0 otherwise. From screws A, B to B, C this taps A and then C. It relies on the poses
        // sharing exactly one hole.
        return one.screws[std::ranges::count(other.screws, one.screws[0])];
      };
      return Tap(notIn(from, to)) + Tap(notIn(to, from)) + "wait 2\n";
    }
    default: return Drag(from.Middle(), to.Middle());
  }
}

}  // namespace

std::string LevelText(const Draft& draft, int spareBalls) {
  Writer writer;
  for (int source = 0; source < std::ssize(draft.sources); ++source) {
    // Each turn taps its source once, so a source with three turns and four spare balls is given
    // seven.
    const auto drops = std::ranges::count(draft.turns, source, &Turn::source);
    writer.Add(draft.sources[source], static_cast<int>(drops) + spareBalls);
  }
  // As they are seen, from the top down.
  std::vector<Piece> pieces = draft.pieces;
  // Only the copy is sorted, because a move finds its piece by index in the draft's own order.
  std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return -piece.at.y; });
  for (const Piece& piece : pieces) writer.Add(piece);
  return writer.Text();
}

std::string SolutionText(const Draft& draft) {
  std::string script;
  for (const Turn& turn : draft.turns) {
    if (!script.empty()) script += "settle\n";
    for (const Move& move : turn.moves) script += Commands(draft.pieces[move.piece], move);
    if (turn.isTimed) script += fmt::format("at {} {}\n", Number(turn.time), Number(period));
    script += Tap({draft.sources[turn.source].front().x, headHeight});
  }
  return script;
}

}  // namespace LevelMaker
