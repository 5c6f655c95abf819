#include "support/fixtures.h"

namespace tests {
namespace {

struct Diary {
    std::string text;
};

template <char Name>
struct Service : IInitializable, ITickable {
    explicit Service(Diary& diary) : diary(diary) {}
    ~Service() override { diary.text += {'~', Name}; }
    void Initialize() override { diary.text += {'i', Name}; }
    void Tick() override { diary.text += {'t', Name}; }
    Diary& diary;
};

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};
struct Farmer {
    Farmer(Lazy<Diary> diary, std::unique_ptr<Service<'x'>> tool) : diary(diary), tool(std::move(tool)) {}
    Lazy<Diary> diary;
    std::unique_ptr<Service<'x'>> tool;
};

/// Asks for every ticker there is, the parent's too.
struct Foreman {
    explicit Foreman(All<ITickable> crew) : crew(std::move(crew.items)) {}
    std::vector<ITickable*> crew;
};

class ContainerTest : public testing::Test {
protected:
    Diary diary;
    drive::RecordingLog sink;
    Log log{sink};
    Container parent{log};
};

TEST_F(ContainerTest, RolesAreServedInBindingOrderAndInstancesEndInReverse) {
    parent.BindInstance(diary);
    {
        Container child(log, {&parent});
        child.Bind<Service<'b'>>().As<ITickable>();
        child.Bind<Service<'a'>>().As<ITickable>();
        child.Start();
        child.Tick();
        EXPECT_EQ(child.ResolveAll<ITickable>().size(), 2u);
        EXPECT_EQ(parent.TryResolve<Service<'a'>>(), nullptr);
        const auto foreman = child.Create<Foreman>();
        EXPECT_EQ(foreman->crew,
                  (std::vector<ITickable*>{&child.Resolve<Service<'b'>>(), &child.Resolve<Service<'a'>>()}));
    }
    EXPECT_EQ(diary.text, "ibiatbta~a~b");
}

TEST_F(ContainerTest, TransientsAreNewEachTimeAndLazyOnesShared) {
    parent.BindInstance(diary);
    parent.BindTransient<Service<'x'>>();
    const auto first = parent.Create<Farmer>();
    const auto second = parent.Create<Farmer>();
    EXPECT_NE(first->tool, second->tool);
    EXPECT_EQ(&*first->diary, &diary);
}

TEST_F(ContainerTest, ErrorsNameTheType) {
    parent.Bind<Hen>();
    EXPECT_THAT([&] { parent.Resolve<Hen>(); }, testing::AllOf(FailsWith("Nothing is bound"), FailsWith("Egg")));
    parent.Bind<Egg>();
    EXPECT_THAT([&] { parent.Resolve<Hen>(); }, FailsWith("Hen depends on itself"));
    parent.Bind<Diary>();
    parent.Bind<Diary>();
    EXPECT_THAT([&] { parent.Resolve<Diary>(); }, FailsWith("Diary is bound twice"));
}

}  // namespace
}  // namespace tests
