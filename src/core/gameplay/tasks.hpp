#pragma once

#include "core/gameplay/task.hpp"

namespace tilepop {

class Board;
class MovesBanner;
class ScoreBar;

/// The goals panel: the goals, the moves left, and the score with its stars. One panel serves level after level.
class Tasks final : public Group {
public:
    Handle<Board> board;
    /// The score has earned one more star.
    Callback onStar;

    explicit Tasks(Ui& ui);

    /// Prepares a level.
    void setTasks(int moves, const std::vector<TaskSpec>& goals);
    /// Back to the start of the level.
    void renew();
    /// Removes the goals.
    void clean();

    const std::vector<Task*>& tasks() const { return tasks_; }
    /// The first goal for the object's kind, or null.
    Task* findTask(const BoardObject& object) const;
    /// Lets the first open goal of the object's kind that wants this colour count it; false when there is none.
    bool processColorObjRemove(BoardObject& object, int color, const FlightOptions& options = {});
    /// Draws a copy of the row of goals into a new group.
    Group& copyTasksVisuals(Group& parent) const;

    int moves() const { return moves_; }
    void setMoves(int moves);
    /// Spending the last move closes the board's input.
    void decMoves();
    /// Gives moves to a level that has none left.
    void incMoves(int moves = 5) { setMoves(moves); }
    /// The centre of the moves count, in the coordinates of the panel's parent.
    Vec2 movesPosition() const;

    int score() const { return score_; }
    void incScore(int points);
    int getStarsCount() const;

    bool areTasksFulfilled() const;
    bool checkGameOver() const { return areTasksFulfilled() || moves_ <= 0; }

private:
    void addTask(const TaskSpec& goal);
    void layOutTasks();

    Ui& ui_;
    ScoreBar& bar_;
    Label& movesText_;
    Group& taskGroup_;
    MovesBanner& banner_;
    std::vector<Task*> tasks_;
    int initMoves_ = 0;
    int moves_ = 0;
    int score_ = 0;
};

}  // namespace tilepop
