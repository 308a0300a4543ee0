/*
 * Puts the service container through constructor choice, lifetimes, disposal and concurrent use,
 * mostly with the services of shop.h. A Room shows by its fields which constructor built it, while
 * a Tap counts its constructions and adds its Id to a shared list when disposed of. That list and
 * those counters belong to the process, not to one test. Race starts threads together and joins
 * them, so results can be read as soon as it returns.
 */
#include <barrier>
#include <thread>

#include "foundation/container/shop.h"

namespace foundation {
namespace {

using namespace shop;
using std::shared_ptr;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct Room {
    static void Describe(engine::TypeBuilder<Room>& type) {
        type.Constructor<>();
        type.Constructor<shared_ptr<ILight>>();
        type.Constructor<shared_ptr<ILight>, shared_ptr<IHeat>>();
        type.Constructor<ServiceList<Candle>>();
    }

    Room() = default;
    // The default for `h` lets this one constructor serve both the one- and the two-parameter
    // description above.
    explicit Room(shared_ptr<ILight> l, shared_ptr<IHeat> h = {}) : light(std::move(l)), heat(std::move(h)) {}
    explicit Room(ServiceList<Candle> all) : candles(std::move(all)) {}

    shared_ptr<ILight> light;
    shared_ptr<IHeat> heat;
    ServiceList<Candle> candles;
};

std::mutex disposalsMutex;
std::vector<int> disposals;

// `Id` tells the registrations apart in `disposals`, and each `Id` has its own `made`, since each
// instantiation is a separate type. The counter is atomic because several threads may build taps.
template <int Id>
struct Tap : IDisposable {
    static void Describe(engine::TypeBuilder<Tap>& type) { type.template Base<IDisposable>(); }

    Tap() { ++made; }
    void Dispose() override {
        const std::scoped_lock lock(disposalsMutex);
        disposals.push_back(Id);
    }

    static inline std::atomic<int> made = 0;
};

/// Runs `work(index)` on that many threads, which start together.
void Race(int count, const std::function<void(int)>& work) {
    std::barrier start(count);
    // Declared after the barrier and so destroyed first: the threads join while the barrier still
    // exists.
    std::vector<std::jthread> threads;
    for (int index = 0; index < count; ++index) {
        // `index` is copied because the loop goes on changing it. An exception that leaves `work`
        // would end the process.
        threads.emplace_back([&, index] {
            start.arrive_and_wait();
            work(index);
        });
    }
}

struct Resolution : ::testing::Test {
    ServiceContainer container;
};

TEST_F(Resolution, TheLongestConstructorThatCanBeServedIsChosen) {
    // Registers a Lamp under the given bindings in a fresh container and reports what the Room
    // received, with 0 for a part left out.
    const auto roomWith = [](const std::vector<ServiceBinding>& bindings) {
        ServiceContainer own;
        own.AddService(ServiceDescriptor<Lamp>(ServiceLifetime::Transient, bindings));
        AddTransientService<Room, Room>(own);
        const auto room = GetRequiredService<Room>(own);
        return std::pair(room->light ? room->light->lumen : 0, room->heat ? room->heat->watt : 0);
    };
    // Heat alone fits no constructor, as the one that takes it wants a light too, so the Room
    // stays empty.
    EXPECT_EQ(roomWith({ServiceBinding::To<IHeat>()}), std::pair(0, 0));
    EXPECT_EQ(roomWith({ServiceBinding::To<ILight>()}), std::pair(800, 0));
    EXPECT_EQ(roomWith({ServiceBinding::To<ILight>(), ServiceBinding::To<IHeat>()}), std::pair(800, 60));

    // ILight is not bound here, so the Candle list is the longest choice that can be served.
    AddTransientService<Candle, Candle>(container);
    AddTransientService<Room, Room>(container);
    EXPECT_EQ(GetService<Room>(container)->candles.size(), 1u);
}

TEST_F(Resolution, AmbiguousConstructorsAreNamed) {
    // The two bindings serve one single-parameter constructor each, and neither is longer than the
    // other.
    CreateService<Candle>(container).BindTo<Candle>().BindTo<ILight>().Apply();
    AddTransientService<Room, Room>(container);
    EXPECT_THAT([&] { GetService<Room>(container); },
                Raises("Unable to activate type 'foundation.Room'. The following constructors are ambiguous:\n"
                       "Room(shop.ILight)\nRoom(shop.Candle[])"));
}

TEST_F(Resolution, MissingConstructorsDependenciesAndCirclesAreErrors) {
    AddSingletonService<IDisposable, IDisposable>(container);
    EXPECT_THAT(
        [&] { GetService<IDisposable>(container); },
        Raises("A suitable constructor for type 'foundation.IDisposable' could not be located. Ensure the type is "
               "concrete and services are registered for all parameters of a public constructor."));
    AddSingletonService<Hen, Hen>(container);
    EXPECT_THAT([&] { GetService<Hen>(container); },
                Raises("No constructor for type 'shop.Hen' can be instantiated using services from the service "
                       "container and default values."));
    // With Egg known, the same request gets past the missing dependency and fails on the circle
    // instead.
    AddSingletonService<Egg, Egg>(container);
    EXPECT_THAT([&] { GetService<Hen>(container); },
                Raises("A circular dependency was detected for the service of type 'shop.Hen'.\n"
                       "shop.Hen ->\nshop.Egg ->\nshop.Hen"));

    // The missing Egg is passed as an empty pointer, which Hen accepts because it ignores its
    // argument.
    ServiceContainer lenient({.AllowToInjectDefaults = true});
    AddSingletonService<Hen, Hen>(lenient);
    EXPECT_TRUE(GetService<Hen>(lenient));
}

TEST_F(Resolution, SingletonsAndTheirDependenciesBelongToTheRoot) {
    AddScopedService<Lamp, ILight>(container);
    AddSingletonService<Room, Room>(container);
    IServiceProvider* factoryGot = nullptr;
    AddTransientService<IHeat, Egg>(container, [&](IServiceProvider& provider) {
        factoryGot = &provider;
        return shared_ptr<IHeat>();
    });
    const auto scope = container.CreateScope();

    EXPECT_EQ(GetService<ILight>(*scope), GetService<ILight>(*scope));
    EXPECT_NE(GetService<ILight>(*scope), GetService<ILight>(*container.CreateScope()));
    // Although requested through a scope, the singleton holds the root's light, not the scope's,
    // so it does not depend on an object that ends before it.
    EXPECT_EQ(GetService<Room>(*scope)->light, GetService<ILight>(container));
    EXPECT_EQ(GetService<IServiceProvider>(*scope).get(), &scope->ServiceContainer());
    GetService<Egg>(*scope);
    EXPECT_EQ(factoryGot, scope.get());
}

TEST_F(Resolution, EachScopeDisposesOfWhatItMadeNewestFirst) {
    ServiceContainer capturing({.CaptureDisposableTransientServices = true});
    AddScopedService<Tap<1>, IDisposable>(capturing);
    AddSingletonService<Tap<2>, IDisposable>(capturing);
    AddTransientService<Tap<3>, IDisposable>(capturing);
    // This instance is supplied ready-made, so no 4 appears among the disposals. Nor does a 5,
    // because `container` has default options and does not capture transients.
    AddSingletonService<Tap<4>, IDisposable>(capturing, std::make_shared<Tap<4>>());
    AddTransientService<Tap<5>, IDisposable>(container);
    IServiceProvider* root = nullptr;
    AddSingletonService<Lamp, ILight>(capturing, [&](IServiceProvider& provider) {
        root = &provider;
        return std::make_shared<Lamp>();
    });
    GetService<ILight>(capturing);
    const auto scope = capturing.CreateScope();
    const auto survivor = capturing.CreateScope();
    // Makes 1, 2 and 3. The scope owns 1 and 3 and drops the newer first, while 2 waits for the
    // container.
    GetServices<IDisposable>(*scope);
    GetServices<IDisposable>(container);

    scope->Dispose();
    scope->Dispose();
    EXPECT_THAT(disposals, ElementsAre(3, 1));
    capturing.Dispose();
    container.Dispose();
    EXPECT_THAT(disposals, ElementsAre(3, 1, 2));

    // The scope and the root provider report IServiceProvider once closed. The container, and a
    // scope still open under it, report IServiceContainer.
    const auto disposed = [](const char* name) { return ThrowsMessage<engine::ObjectDisposedError>(HasSubstr(name)); };
    EXPECT_THAT([&] { GetService<Lamp>(*scope); }, disposed("IServiceProvider"));
    EXPECT_THAT([&] { GetService<Lamp>(*root); }, disposed("IServiceProvider"));
    EXPECT_THAT([&] { GetService<Lamp>(*survivor); }, disposed("IServiceContainer"));
    EXPECT_THAT([&] { capturing.CreateScope(); }, disposed("IServiceContainer"));
    EXPECT_THAT([&] { CreateService<Lamp>(capturing).Apply(); }, disposed("IServiceContainer"));
}

TEST_F(Resolution, AFailedCreationIsTriedAgain) {
    AddSingletonService<Lamp, ILight>(container, [tries = 0](IServiceProvider&) mutable {
        // The first call throws and the second returns a Lamp, so the success below shows that a
        // failure is not kept as the singleton's result.
        return ++tries == 1 ? throw std::range_error("blown") : std::make_shared<Lamp>();
    });
    EXPECT_THROW(GetService<ILight>(container), std::range_error);
    EXPECT_TRUE(GetService<ILight>(container));
}

TEST_F(Resolution, ManyThreadsMakeOneSingleton) {
    AddSingletonService<Tap<1>, IDisposable>(container);
    Race(8, [&](int) { GetRequiredService<IDisposable>(*container.CreateScope()); });
    EXPECT_EQ(Tap<1>::made, 1);
}

TEST_F(Resolution, ThreadsEnteringACircleFromBothEndsBothFindIt) {
    AddSingletonService<Hen, Hen>(container);
    AddSingletonService<Egg, Egg>(container);
    // The threads enter at opposite ends. If each held its own singleton while waiting for the
    // other's, both would hang, so both must get the error in each round.
    Race(2, [&](int index) {
        const engine::Type& end = index == 0 ? engine::TypeOf<Hen>() : engine::TypeOf<Egg>();
        for (int round = 0; round < 300; ++round) {
            EXPECT_THAT([&] { container.GetService(end); }, ThrowsMessage<engine::Error>(HasSubstr("circular")));
        }
    });
}

TEST_F(Resolution, ThreadsRegisterResolveAndDisposeAndNothingMadeIsMissed) {
    ServiceContainer shared({.CaptureDisposableTransientServices = true});
    AddTransientService<Tap<1>, IDisposable>(shared);
    const ServiceDescriptor<Tap<2>> changing(ServiceLifetime::Scoped, {ServiceBinding::To<IDisposable>()});
    const auto work = [&](int index) {
        // Thread 0 stops after 300 rounds and closes the container. The others have no end
        // condition and leave only through an exception.
        for (int round = 0; index != 0 || round < 300; ++round) {
            if (index == 1) {
                shared.AddService(changing);
                shared.RemoveService(changing);
            }
            GetServices<IDisposable>(shared);
            GetServices<IDisposable>(*shared.CreateScope());
        }
        shared.Dispose();
    };
    Race(4, [&](int index) {
        try {
            work(index);
        } catch (const engine::ObjectDisposedError&) {
            EXPECT_NE(index, 0);
        }
    });
    // Instances made while the container was closing count too, so one that was missed would leave
    // the list short.
    EXPECT_EQ(std::ssize(disposals), Tap<1>::made + Tap<2>::made);
}

}  // namespace
}  // namespace foundation
