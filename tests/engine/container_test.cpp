/*
 * Checks the container at three levels: at run time, through small services that note their life
 * in a diary; at compile time, by running the compiler on classes that ask for the container; and
 * in source text, by running the lint script on a made-up tree. The last two start shell commands
 * through RunCommand and judge them by exit status and printed text, so they need the compiler,
 * bash and the source folder at hand.
 */
#include <fstream>
#include <sstream>

#include "support/fixtures.h"

namespace tests {
namespace {

struct Diary {
    std::string text;
};

// Each instance notes "i", "t" or "~" with its letter, so one string shows who was initialized,
// ticked or destroyed, and in what order. The diary must outlive it, as the destructor writes
// there too.
template <char Name>
struct Service : IInitializable, ITickable {
    explicit Service(Diary& diary) : diary(diary) {}
    ~Service() override { diary.text += {'~', Name}; }
    void Initialize() override { diary.text += {'i', Name}; }
    void Tick() override { diary.text += {'t', Name}; }
    Diary& diary;
};

// Hen and Egg need each other, so neither can be made first.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};
struct Farmer {
    // Takes the diary lazily and owns its tool, to set a shared service beside a transient one.
    Farmer(Lazy<Diary> diary, std::unique_ptr<Service<'x'>> tool) : diary(diary), tool(std::move(tool)) {}
    Lazy<Diary> diary;
    std::unique_ptr<Service<'x'>> tool;
};

/// Makes a service for each of its rows, after it is made itself.
struct Planter {
    explicit Planter(Factory<Service<'p'>> seeds) : seeds(seeds) {}
    Factory<Service<'p'>> seeds;
};

/// Asks for every ticker there is, the parent's too.
struct Foreman {
    explicit Foreman(All<ITickable> crew) : crew(std::move(crew.items)) {}
    std::vector<ITickable*> crew;
};

class ContainerTest : public testing::Test {
protected:
    // The order matters: members are destroyed from the last up, so the container and its services
    // go while the diary and the log are still there.
    Diary diary;
    drive::RecordingLog sink;
    Log log{sink};
    Container parent{log};
};

TEST_F(ContainerTest, RolesAreServedInBindingOrderAndInstancesEndInReverse) {
    parent.BindInstance(diary);
    {
        // The child has no diary of its own; its services get the one bound in the parent.
        Container child(log, {&parent});
        child.Bind<Service<'b'>>().As<ITickable>();
        child.Bind<Service<'a'>>().As<ITickable>();
        child.Start();
        child.Tick();
        EXPECT_EQ(child.ResolveAll<ITickable>().size(), 2u);
        // Looking up goes from child to parent only.
        EXPECT_EQ(parent.TryResolve<Service<'a'>>(), nullptr);
        const auto foreman = child.Create<Foreman>();
        EXPECT_EQ(foreman->crew,
                  (std::vector<ITickable*>{&child.Resolve<Service<'b'>>(), &child.Resolve<Service<'a'>>()}));
    }
    // Start gives "ib" and "ia", Tick "tb" and "ta", both in binding order; the end of the block
    // gives "~a" and "~b", the reverse.
    EXPECT_EQ(diary.text, "ibiatbta~a~b");
}

TEST_F(ContainerTest, TransientsAreNewEachTimeAndLazyOnesShared) {
    parent.BindInstance(diary);
    parent.BindTransient<Service<'x'>>();
    const auto first = parent.Create<Farmer>();
    const auto second = parent.Create<Farmer>();
    EXPECT_NE(first->tool, second->tool);
    // The lazy reference leads to the bound instance itself, not to a copy.
    EXPECT_EQ(&*first->diary, &diary);

    // A factory makes an unbound service with its own services, a new one each time.
    const auto planter = parent.Create<Planter>();
    const auto row = planter->seeds.Create();
    EXPECT_NE(row, planter->seeds.Create());
    EXPECT_EQ(&row->diary, &diary);
}

/// Makes things of several kinds, each with its services: the container that makes it fills it.
struct Workshop : DiFactory {
    template <class T>
    std::unique_ptr<T> Make() const {
        // The type is chosen at each call, so one factory serves every kind without a binding for
        // each.
        return CreateInternal<T>();
    }
};

TEST_F(ContainerTest, AFactoryOfSeveralKindsMakesEachWhole) {
    parent.BindInstance(diary);
    parent.Bind<Workshop>();
    const auto service = parent.Resolve<Workshop>().Make<Service<'w'>>();
    EXPECT_EQ(&service->diary, &diary);
    // A factory from Create is filled just like the bound one above, and what it makes can hold a
    // factory in turn.
    const auto planter = parent.Create<Workshop>()->Make<Planter>();
    EXPECT_EQ(&planter->seeds.Create()->diary, &diary);
    // Making a service does not bind it.
    EXPECT_EQ(parent.TryResolve<Service<'w'>>(), nullptr);
    // Made by hand, the factory has no container to take services from, and says so instead of
    // making half a thing.
    EXPECT_THAT([] { Workshop().Make<Diary>(); }, FailsWith("A factory that no container made cannot make"));
}

TEST_F(ContainerTest, ErrorsNameTheType) {
    parent.Bind<Hen>();
    // Hen is bound but Egg is not, and the message has to name the missing type, not the one asked
    // for.
    EXPECT_THAT([&] { parent.Resolve<Hen>(); }, testing::AllOf(FailsWith("Nothing is bound"), FailsWith("Egg")));
    parent.Bind<Egg>();
    // Now both are bound and the circle closes; it must end in an error, not in endless recursion.
    EXPECT_THAT([&] { parent.Resolve<Hen>(); }, FailsWith("Hen depends on itself"));
    parent.Bind<Diary>();
    parent.Bind<Diary>();
    // Binding twice is accepted as such; the error comes when the type is resolved.
    EXPECT_THAT([&] { parent.Resolve<Diary>(); }, FailsWith("Diary is bound twice"));
}

/// Runs a shell command and gives what it printed, and whether it succeeded.
std::pair<bool, std::string> RunCommand(const std::string& command) {
    // The redirection is put at the end and so applies to the last command of the text; both
    // callers pass just one.
    FILE* shell = popen((command + " 2>&1").c_str(), "r");
    if (!shell) return {false, "cannot start: " + command};
    std::string printed;
    // Reads to the end before closing, so the command can finish writing. Lines longer than the
    // buffer come in pieces and are joined again.
    for (char buffer[256]; fgets(buffer, sizeof buffer, shell);) printed += buffer;
    return {pclose(shell) == 0, printed};
}

/// The container is no service, by whatever name, const, pointer or derived type a class asks for it; a class that
/// asks for a service compiles.
TEST(ContainerRefusal, NoClassGetsTheContainerByInjection) {
    TempFolder folder;
    // One source holds all the cases, picked by CASE. The stream is a temporary, so the file is
    // closed before the compiler reads it.
    std::ofstream(folder.path / "asks.cpp") << R"src(#include "engine/di/container.h"
using namespace engine;
using Services = Container;
struct Wider : Container {
    using Container::Container;
};
struct Asks {
#if CASE == 0
    explicit Asks(Log&) {}
#elif CASE == 1
    explicit Asks(Container&) {}
#elif CASE == 2
    explicit Asks(Services&) {}
#elif CASE == 3
    explicit Asks(Lazy<Container>) {}
#elif CASE == 4
    void Construct(All<Services>) {}
#elif CASE == 5
    explicit Asks(const Services&) {}
#elif CASE == 6
    explicit Asks(const Container*) {}
#elif CASE == 7
    void Construct(Services*) {}
#elif CASE == 8
    explicit Asks(Lazy<Wider>) {}
#endif
};
void Make(Container& container) { container.Create<Asks>(); }
)src";
    // Case 0 asks for an ordinary service and must compile. Without it, a wrong include path would
    // make every other case fail and look like a refusal.
    for (int which = 0; which <= 8; ++which) {
        SCOPED_TRACE(which);
        const auto [compiled, printed] =
            RunCommand(fmt::format("{} -std=c++20 -fsyntax-only -I{}/src -DCASE={} {}", CXX_COMPILER, SOURCE_FOLDER,
                                   which, (folder.path / "asks.cpp").string()));
        EXPECT_EQ(compiled, which == 0) << printed;
        // The refusal must carry the container's own message, so a case that fails for another
        // reason does not pass.
        EXPECT_EQ(printed.find("gets its services by constructor or Construct") != std::string::npos, which != 0)
            << printed;
    }
}

/// The lint's check that only installers and factories reach a container, run on a tree of these sources.
TEST(LintReach, FindsEveryWayRoundByFileAndLine) {
    TempFolder tree;
    // Makes the folders on the way and closes the file at once, so the tree is complete when the
    // lint runs.
    const auto write = [&](const std::string& file, const std::string& text) {
        std::filesystem::create_directories((tree.path / file).parent_path());
        std::ofstream(tree.path / file) << text;
    };
    // Reaches for a container in many ways: through the scene, a parameter, a kept pointer, or a
    // Lazy made by hand with parentheses or braces. The Lazy without an argument is allowed. A
    // function name that begins with Install excuses nothing, as the last two show.
    write("src/colony/sly.cpp", R"src(void Flow::Start(Scene& scene) {
    log = &*engine::Lazy<Log>(scene.GetContainer());
    auto made = scene.GetContainer().Create<Flow>();
}
void Flow::Keep(Container& container) { kept = &container; }
void Flow::Late(Log*& out) { out = &*Lazy<Log>(kept); }
void Flow::Again(Flow& flow) { container->Inject(flow); }
void Flow::Open() { windows.Resolve<WindowsController>(); }
void Flow::Hold() {
    Lazy<Log> byHand(kept);
    Lazy<Log> braced{kept};
    Lazy<Log> given;
}
void Flow::InstallCache(Scene& scene) { cache = &scene.GetContainer().Resolve<Cache>(); }
InstallReffererBridge::InstallReffererBridge(Scene& scene) : log(scene.GetContainer().Resolve<Log>()) {}
)src");
    // The kept pointer and the alias count as findings. The comment, the text, DataContainer and
    // the Lazy members only look similar and must not be reported.
    write("src/colony/sly.h", R"src(class Flow {
    engine::Container* kept = nullptr;
    // GetContainer() in a comment is no way round, nor "GetContainer()" in a text.
    const char* text = "Container&";
    DataContainer& data;
    Lazy<Log> log;
    Lazy<Log> Later() const;
};
using Services = engine::Container;
)src");
    // The installing functions may use the container, but their file does not excuse the rest.
    // InstallOfferBindings is only declared, over two lines, and must not lend its permission to
    // the function after it.
    write("src/shop/shop_installer.cpp", R"src(void ShopInstaller::InstallBindings(Container& container) {
    container.BindFactory<Flow>([&container] { return container.Create<Flow>(); });
}
void Outside(Scene& scene) { scene.GetContainer().Bind<Flow>(); }
void InstallOfferBindings(Scene& scene, std::string_view a,
                          int b);
void AfterTheDeclaration(Scene& scene) { scene.GetContainer().Resolve<Flow>(); }
void BindWorld(engine::Container& container, Scene& scene) {
    container.Bind<Flow>();
    scene.BindComponent<World>();
}
)src");
    // An installer written within its class is allowed, while the method beside it is reported.
    write("src/shop/inline.h", R"src(struct InlineInstaller {
    static void InstallBindings(Container& container) { container.Bind<Flow>(); }
    void Later(Scene& scene) { scene.GetContainer().Bind<Flow>(); }
};
)src");

    const auto [passed, printed] =
        RunCommand(fmt::format("bash {}/scripts/lint --reach {}", SOURCE_FOLDER, tree.path.string()));
    // Findings make the script end with a failure status.
    EXPECT_FALSE(passed);

    std::vector<std::string> found;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        // Cuts at the first colon followed by a space, so "src/a.h:2: text" leaves "src/a.h:2".
        // Other lines the script prints are passed over.
        if (line.starts_with("src/")) found.push_back(line.substr(0, line.find(": ")));
    }
    // The list is exact and ordered, so a false alarm fails the test just as a missed finding
    // does.
    EXPECT_THAT(found, testing::ElementsAre("src/colony/sly.cpp:2", "src/colony/sly.cpp:3", "src/colony/sly.cpp:5",
                                            "src/colony/sly.cpp:6", "src/colony/sly.cpp:7", "src/colony/sly.cpp:8",
                                            "src/colony/sly.cpp:10", "src/colony/sly.cpp:11", "src/colony/sly.cpp:14",
                                            "src/colony/sly.cpp:15", "src/colony/sly.h:2", "src/colony/sly.h:9",
                                            "src/shop/inline.h:3", "src/shop/shop_installer.cpp:4",
                                            "src/shop/shop_installer.cpp:7"))
        << printed;
}

}  // namespace
}  // namespace tests
