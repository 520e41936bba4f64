// The two cabinets in the arcade room, and the hoop and ball on the court.
#pragma once

namespace Tillory {
class ArcadeRovevEdo;
class ArcadeVavazoVizov;
}  // namespace Tillory

namespace Tillory::Quornfield {

class Playfield;

void BuildArcade();

// The parts of BuildArcade.
void BuildPlaneGame(ArcadeVavazoVizov& game, Playfield field);
void BuildSkaterGame(ArcadeRovevEdo& game, Playfield field);
void BuildHoopAndBall();

}  // namespace Tillory::Quornfield
