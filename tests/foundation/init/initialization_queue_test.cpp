/*
 * Runs modules through the initialization queue and checks what Services can hand out afterwards.
 * A typical test adds services to the shared queue, calls Apply and compares the callbacks, the
 * captured log and the resolved services. The later tests skip the queue and bind scene components
 * directly. The fixture registers the types first, because scenes, templates and configurations
 * refer to them by name.
 */
#include "foundation/foundation_types.h"
#include "foundation/init/initialization_queue_configuration.h"
#include "foundation/init/sample_services.h"
#include "foundation/init/services.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using engine::LogLevel;
using engine::Scene;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Its order of 5 falls between the two sample services: ServiceB is registered before it reports
// its error, and ServiceA would come after it.
struct Saboteur : IInitializable {
    static void Describe(engine::TypeBuilder<Saboteur>& type) { type.Base<IInitializable>(); }

    int Order() const override { return 5; }
    int ServiceId() const override { return 9; }
    void Register(IServiceContainer& /*container*/, const engine::Action& onError) override { onError(); }
};

struct Bell : engine::Component, sample::IServiceA {
    static void Describe(engine::TypeBuilder<Bell>& type) { type.Base<sample::IServiceA>(); }
    void Test() override {}
};

struct Door {
    // Declares its constructor's argument, so that creating a Door makes the container resolve a
    // Bell for it.
    static void Describe(engine::TypeBuilder<Door>& type) { type.Constructor<engine::Ref<Bell>>(); }
    explicit Door(engine::Ref<Bell> own) : bell(std::move(own)) {}

    engine::Ref<Bell> bell;
};

struct Initialization : test::EngineTest {
    Initialization() : EngineTest(test::DevelopmentBuild) {
        RegisterFoundationTypes();
        engine::TypeRegistry::Add<Bell>();
    }

    InitializationQueue& queue = InitializationQueue::Instance();
};

TEST_F(Initialization, TheDemonstrationLogsItsSixLinesAndRunsOnlyOnce) {
    WriteAsset("scenes/demo.json",
               R"({"children": [{"name": "Demo", "components": {"TestInitializationQueue": {}}}]})");
    Scene::Load("scenes/demo.json");
    Step();
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("ServiceA::ctor", "ServiceB::ctor", "ServiceB:: register",
                                                     "ServiceA:: register", "ServiceA::Test", "ServiceB::Test"));

    // The first component has already run the queue, so this one's attempt to add a service fails,
    // and the failure arrives in the log as an exception.
    Scene::Create("Second").Add<sample::TestInitializationQueue>();
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre(HasSubstr("Unable to add a new service")));
}

TEST_F(Initialization, AModulesErrorStopsThoseAfterIt) {
    std::string outcome;
    // Added in an order unlike the one they run in: ServiceB comes last here and is still
    // registered. The std::string is no IInitializable and does not prevent that.
    queue.AddService<sample::ServiceA>()
        .AddService<std::string>()
        .AddService<Saboteur>()
        .AddService<sample::ServiceB>();
    queue.SetOnComplete([&] { outcome += "complete"; }).SetOnError([&] { outcome += "error"; }).Apply();

    // Both callbacks append, so the exact match also proves that completion was not reported as
    // well.
    EXPECT_EQ(outcome, "error");
    EXPECT_TRUE(Services::GetService<sample::IServiceB>());
    EXPECT_FALSE(Services::GetService<sample::IServiceA>());
}

TEST_F(Initialization, AModuleThatThrowsEndsTheRunWithoutACallback) {
    bool called = false;
    queue.AddService<sample::ServiceAMock>().AddService<sample::ServiceB>();
    queue.SetOnComplete([&] { called = true; }).SetOnError([&] { called = true; });

    EXPECT_THROW(queue.Apply(), engine::NotImplementedError);
    EXPECT_FALSE(called);
    // What was registered before the exception stays registered; nothing is rolled back.
    EXPECT_TRUE(Services::GetService<sample::IServiceB>());
}

TEST_F(Initialization, AConfigurationNamesItsModules) {
    WriteAsset("settings/InitializationQueueConfiguration.json", R"({"serviceBindings": [{"serviceClass": "Ghost"}]})");
    EXPECT_THAT([&] { queue.Apply(InitializationQueueConfiguration::Instance()); },
                ThrowsMessage<engine::ArgumentNullError>(HasSubstr("Supplied Type is null for Ghost")));

    InitializationQueueConfiguration configuration;
    // ServiceB is bound twice and Ghost names no registered type. Apply below does not throw, so
    // neither the repeat nor the unknown type does harm, and the attempt that failed above has not
    // used up the queue.
    for (const char* name : {"ServiceAMock", "ServiceB", "ServiceB", "Ghost"}) {
        configuration.AddBinding(engine::TypeRegistry::Find(name));
    }
    // Left in, the mock would make Apply throw NotImplementedError.
    configuration.RemoveBinding(&engine::TypeOf<sample::ServiceAMock>());
    queue.Apply(configuration);
    EXPECT_TRUE(Services::GetService<sample::IServiceB>());
}

TEST_F(Initialization, ASceneServiceIsCopiedFromItsTemplateForEachInstance) {
    WriteAsset("templates/bell.json", R"({"name": "Bell", "components": {"Bell": {}}})");
    Services::CreateSceneService<Bell>().SetPathToResource("templates/bell.json").BindTo<Bell>().AsTransient();
    Services::CreateServiceSingleton<Door, Door>();

    // Transient means a copy per request: one was made for the Door and one for the direct call,
    // hence two Bells in the scene.
    EXPECT_NE(Services::GetService<Door>()->bell.Get(), Services::GetService<Bell>().get());
    EXPECT_EQ(Scene::FindAll<Bell>().size(), 2u);
}

TEST_F(Initialization, AComponentToBeUsedAsItsInstanceIsRefusedWithoutOne) {
    EXPECT_THAT([] { Services::CreateSceneService<Bell>().BindTo<Bell>().SetUseInstance().Apply(); },
                ThrowsMessage<engine::ArgumentError>(AllOf(HasSubstr("Cannot use an instance of implementation type '"),
                                                           HasSubstr("Bell': none was set."))));
    // The refused binding leaves neither a service nor a half-made component behind.
    EXPECT_FALSE(Services::GetService<Bell>());
    EXPECT_TRUE(Scene::FindAll<Bell>().empty());
}

TEST_F(Initialization, ASceneInstanceIsNoneOnceItIsDestroyed) {
    Bell& bell = Scene::Create("Bell").Add<Bell>();
    // Keeping the descriptor allows a look before Apply: creating it binds nothing yet.
    auto descriptor = Services::CreateSceneService<sample::IServiceA, Bell>(bell);
    EXPECT_FALSE(Services::GetService<sample::IServiceA>());
    descriptor.Apply();
    EXPECT_EQ(Services::GetService<sample::IServiceA>().get(), &bell);

    bell.Destroy();
    // The step lets the destruction take effect, after which the binding yields nothing instead of
    // a dangling pointer.
    Step();
    EXPECT_FALSE(Services::GetService<sample::IServiceA>());
}

}  // namespace
}  // namespace foundation
