#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// The milliseconds of this thread's processor time that `work` takes, which other programs disturb least.
double Milliseconds(const std::function<void()>& work);
/// The milliseconds of the wall clock that `work` takes: for work that other threads share, such as drawing
/// by a software rasteriser.
double WallMilliseconds(const std::function<void()>& work);

/// The cost of each of `count` calls, after `warmUp` that are not counted.
class Samples {
public:
    using Timer = double (*)(const std::function<void()>&);

    Samples(int warmUp, int count, const std::function<void()>& work, Timer timer = Milliseconds);
    explicit Samples(std::vector<double> milliseconds);

    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    /// Pools `more` with these.
    Samples& operator+=(const Samples& more);

private:
    std::vector<double> sorted;
};

class BareYard;

/// The floor's yard, stepped in turns with other work, so that a machine whose speed drifts during a run
/// slows both alike.
class Floor {
public:
    Floor();
    ~Floor();
    /// Times `count` steps, after one that settles the caches.
    void Measure(int count);
    double Median() const { return Samples(times).Median(); }

private:
    std::unique_ptr<BareYard> yard;
    std::vector<double> times;
};

/// `count` timings of `work`, in the order made, in blocks with steps of `floor` between them. The first call
/// of each block, which finds the caches full of the floor, is made but not counted.
std::vector<double> Beside(Floor& floor, int count, const std::function<void()>& work);

class Report {
public:
    explicit Report(double floorMilliseconds) : floor(floorMilliseconds) {}

    /// Prints the figure's `name value` line at once.
    void Add(std::string name, double value, std::optional<double> budget, std::string what);
    void AddRatio(std::string name, double milliseconds, double budget, std::string what) {
        Add(std::move(name), milliseconds / floor, budget, std::move(what));
    }
    /// To a floor of its own, measured beside it.
    void AddRatio(std::string name, const Samples& samples, double percent, const Floor& beside,
                  double budget, std::string what) {
        Add(std::move(name), samples.Percentile(percent) / beside.Median(), budget, std::move(what));
    }
    void PrintTable() const;

private:
    struct Figure {
        std::string name;
        double value = 0;
        std::optional<double> budget;
        std::string what;
    };

    double floor;
    std::vector<Figure> figures;
};

/// A static one of these, in a file of its own, adds figures to every run. They run in order of name.
struct Measurement {
    Measurement(std::string name, void (*measure)(Report&));
};

}  // namespace bench
