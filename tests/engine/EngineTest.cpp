/*
 * Runs the engine without a disk, a font or a screen. The constructor installs a Machine as both
 * file system and typeface, so a test adds its files first and then creates nodes from them. Time
 * passes only through Tick, which Wait, Tap and Drag call, while Draw hands the engine a Notebook
 * and returns what it wrote down. Logged errors collect in the fixture, and its destructor fails
 * the test over those nobody took.
 */
#include "EngineTest.h"

namespace hg {
namespace {

constexpr std::string_view kFolder = "memory";

class Notebook : public PictureTracer {
public:
    void DrawPicture(const Picture& picture, const Rect&, const Affine& transform, const Rect& box,
                     const Paint& paint) override
    {
        // The box is kept after the transform, so tests compare places on the screen and not
        // inside a node.
        drawn.push_back({picture.name, transform.Apply(box), paint.color});
    }
    void FillRect(const Affine& transform, const Rect& box, Color color) override
    {
        drawn.push_back({"fill", transform.Apply(box), color});
    }
    void DrawGlyph(const Glyph& glyph, const Affine& transform, Vec2 pen, Color color) override
    {
        // A glyph has no size of its own here; a square of the font size matches the advance and
        // line height of 1 that Machine reports.
        const Rect cell{pen, {glyph.fontSize, glyph.fontSize}};
        drawn.push_back({Utf8::Encode({&glyph.character, 1}), transform.Apply(cell), color});
    }

    std::vector<Drawn> drawn;
};

std::string BigEndian(int value)
{
    // The braces build the string from four chars, so zero bytes survive: 13 becomes 0, 0, 0, 13.
    // Made from a C string, it would end at the first zero.
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

} // namespace

struct EngineTest::Machine : Files, Typeface {
    bool Exists(const std::string& path) override { return files.contains(path); }
    FileContent Read(const std::string& path, std::optional<std::size_t>) override
    {
        // The check comes first because indexing the map would create an empty file under a
        // missing name, and Exists would then report it.
        return Exists(path) ? FileContent{FileContent::Status::Ok, files[path]} : FileContent{};
    }
    bool Write(const std::string&, std::string_view) override { return false; }
    bool Rename(const std::string&, const std::string&) override { return false; }
    bool Remove(const std::string&) override { return false; }
    bool MakeFolder(const std::string&) override { return false; }
    LockHolder Lock(const std::string&) override { return LockHolder::Another; }
    bool Create(const std::string&, std::string_view) override { return false; }
    std::optional<FileIdentity> IdentityOf(const std::string&) override { return std::nullopt; }

    double Advance(char32_t) override { return 1; }
    double LineHeight() override { return 1; }

    std::map<std::string, std::string> files;
};

// GoogleTest finds these by the namespace of their argument and uses them to show values in
// failure messages.
void PrintTo(Vec2 point, std::ostream* out)
{
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Rect& box, std::ostream* out)
{
    *out << fmt::format("({}, {}) {} x {}", box.x, box.y, box.width, box.height);
}

EngineTest::EngineTest() : m_Machine(std::make_unique<Machine>())
{
    // The services must be in place before a scene runs or a resource is loaded. They are plain
    // pointers; the fixture keeps ownership.
    GetServices() = {.files = m_Machine.get(), .typeface = m_Machine.get()};
    Resources::AddSearchPath(std::string(kFolder));
    Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            m_Errors.append(line).push_back('\n');
    });
    director.RunScene(scene);
    // A new scene enters only when the frame ends, so this tick gives the test body a scene that
    // has already entered.
    Tick();
}

EngineTest::~EngineTest()
{
    // The shutdown comes first so that errors it logs still reach the sink. The sink goes next
    // because it captures this fixture.
    director.Shutdown();
    Log::SetSink({});
    EXPECT_EQ(m_Errors, "");
}

void EngineTest::AddFile(const std::string& name, std::string bytes)
{
    m_Machine->files[fmt::format("{}/{}", kFolder, name)] = std::move(bytes);
}

// The engine reads no more of a PNG than its header.
void EngineTest::AddPicture(const std::string& name, Size size)
{
    // Sizes are given in points and the header counts pixels, hence the factor. Fractions of a
    // point are cut off before it applies, and zeros fill the space after the two sizes.
    AddFile(name, "\x89PNG\r\n\x1a\n" + BigEndian(13) + "IHDR" + BigEndian(int(size.width) * kPixelsPerPoint) +
                      BigEndian(int(size.height) * kPixelsPerPoint) + std::string(32, '\0'));
}

std::string EngineTest::TakeErrors()
{
    return std::exchange(m_Errors, {});
}

void EngineTest::Tick(int ticks)
{
    while (ticks-- > 0)
        Director::Get().Tick();
}

void EngineTest::Wait(double seconds)
{
    // Rounding keeps a product that falls just short of a whole number from losing a tick.
    Tick(int(std::lround(seconds * kTicksPerSecond)));
}

void EngineTest::Tap(Vec2 point)
{
    Director::Get().GetInput().TouchDown(point);
    Director::Get().GetInput().TouchUp(point);
    Tick();
}

void EngineTest::Drag(Vec2 from, Vec2 to, int ticks)
{
    Input& input = Director::Get().GetInput();
    input.TouchDown(from);
    for (int tick = 1; tick <= ticks; ++tick) {
        // The last move lands exactly on `to`: 3 ticks from 50 to 150 pass 83.3, 116.7 and 150.
        // Without the cast the integer division would give 0 until the last tick.
        input.TouchMove(Lerp(from, to, double(tick) / ticks));
        Tick();
    }
    // No tick follows the release, so a caller can read the state at that moment, before any
    // coasting.
    input.TouchUp(to);
}

std::vector<Drawn> EngineTest::Draw()
{
    Notebook notebook;
    Director::Get().Draw(notebook);
    return notebook.drawn;
}

std::vector<std::string> EngineTest::DrawnNames()
{
    std::vector<std::string> names;
    for (const Drawn& drawn : Draw())
        names.push_back(drawn.what);
    return names;
}

std::function<void()> EngineTest::Note(std::string word)
{
    // The callback owns its word but refers to the fixture, so it must not run after the fixture
    // is gone.
    return [this, word = std::move(word)] { events.push_back(word); };
}

Ptr<Panel> EngineTest::AddButton(const NodePtr& parent, const std::string& name, Rect box, int z)
{
    auto button = parent->AddAt(Panel::Create(Size{box.width, box.height}), {box.x, box.y}, z);
    button->SetName(name);
    OnTap(button, Note(name));
    return button;
}

} // namespace hg
