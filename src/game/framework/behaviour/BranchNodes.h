#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/behaviour/BehTreeNode.h"

namespace hollyfen {

/// Runs its children one tick each, until one fails.
class SequenceNode final : public BranchNode {
public:
    BtState Tick() override;
};

/// Runs its children one tick each, until one succeeds.
class SelectorNode final : public BranchNode {
public:
    /// With `shuffle`, the children are put in a random order as they are added.
    explicit SelectorNode(bool shuffle) : _shuffle(shuffle) {}

    Pointer OpenBranch(std::vector<Pointer> children) override;
    BtState Tick() override;

private:
    bool _shuffle;
};

/// Runs all its children one tick each, whatever comes of them.
class BlockNode : public BranchNode {
public:
    BtState Tick() override;
};

/// Runs as many children in one tick as finish in it. An abort below it ends the tree for good.
class RootNode final : public BlockNode {
public:
    BtState Tick() override;

private:
    bool _isTerminated = false;
};

class RepeatNode final : public BlockNode {
public:
    explicit RepeatNode(int count) : _count(count) {}

    BtState Tick() override;
    std::string ToString() const override;

private:
    int _count;
    int _currentCount = 0;
};

/// Loops while the condition holds, testing it on every tick, and then fails.
class WhileNode final : public BlockNode {
public:
    explicit WhileNode(std::function<bool()> condition) : _condition(std::move(condition)) {}

    BtState Tick() override;
    std::string ToString() const override;

private:
    std::function<bool()> _condition;
};

/// Tests the condition once before each pass through its children.
class ConditionalBranchNode final : public BlockNode {
public:
    explicit ConditionalBranchNode(std::function<bool()> condition) : _condition(std::move(condition)) {}

    BtState Tick() override;
    std::string ToString() const override;

private:
    std::function<bool()> _condition;
    bool _tested = false;
};

/// Runs one child, drawn by weight, and draws again when it has finished. A child without a weight has 1.
class RandomSequenceNode final : public BlockNode {
public:
    explicit RandomSequenceNode(std::vector<int> weights);

    Pointer OpenBranch(std::vector<Pointer> children) override;
    BtState Tick() override;
    std::string ToString() const override;

private:
    void PickChild();

    std::vector<int> _weights;
    std::vector<int> _cumulativeWeights;
};

}  // namespace hollyfen
