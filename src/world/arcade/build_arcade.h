// The two cabinets in the arcade room, and the hoop and ball on the court.
#pragma once

namespace Tillory::Quornfield {

class ArcadeRovevEdo;
class ArcadeVavazoVizov;
class Playfield;

void BuildArcade();

// The parts of BuildArcade.
void BuildPlaneGame(ArcadeVavazoVizov& game, Playfield field);
void BuildSkaterGame(ArcadeRovevEdo& game, Playfield field);
void BuildHoopAndBall();

}  // namespace Tillory::Quornfield
