#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/math/Random.h"
#include "game/framework/WeightedDraw.h"

namespace hollyfen {

/// The draw of both slot machines: first a kind of line by its weight, then the symbols that the kind leaves open.
template <class Line>
class LineDraw {
public:
    using Symbol = typename Line::value_type;
    using Symbols = std::vector<Symbol>;

    /// Pairs and lines of different symbols are made of these.
    explicit LineDraw(Symbols symbols) : _symbols(std::move(symbols)) {}

    // The kinds take their stretches of the roll in the order in which they are added.
    void Add(int weight, std::function<Line()> makeLine) { _kinds.push_back({weight, std::move(makeLine)}); }
    void AddTriple(int weight, Symbol symbol) {
        Add(weight, [symbol] { return Line{symbol, symbol, symbol}; });
    }
    /// A pair stands on the first two reels.
    void AddPair(int weight) {
        Add(weight, [symbols = _symbols] {
            Symbols left = symbols;
            const Symbol doubled = TakeFrom(left);
            return Line{doubled, doubled, TakeFrom(left)};
        });
    }
    void AddAllDifferent(int weight) {
        Add(weight, [symbols = _symbols] { return AllDifferent(symbols); });
    }

    Line Draw() const { return DrawWeighted(_kinds, &Kind::weight)->makeLine(); }

    static Line AllDifferent(Symbols symbols) { return {TakeFrom(symbols), TakeFrom(symbols), TakeFrom(symbols)}; }

private:
    struct Kind {
        int weight = 0;
        std::function<Line()> makeLine;
    };

    static Symbol TakeFrom(Symbols& symbols) {
        const Symbol symbol = Random::Pick(symbols);
        std::erase(symbols, symbol);
        return symbol;
    }

    Symbols _symbols;
    std::vector<Kind> _kinds;
};

}  // namespace hollyfen
