#ifndef MATHUTIL2_H
#define MATHUTIL2_H

// Operations on small vectors: unit vectors orthogonal to a given vector (a basis of
// the plane normal to it in 3D, its quarter turn in 2D). Components are taken as plain
// numbers (no metric), for plain, covariant and contravariant points alike. Every
// refusal prints its message on standard output and stops the run through Sortie(1).

class Coordonnee;
class CoordonneeB;
class CoordonneeH;

class MathUtil2
{
 public:
  // V2 and V3 become unit vectors orthogonal to V1 and to each other; all three of
  // dimension 3, V1 not zero. (V1, V2, V3) is right-handed only when the order of the
  // components of V1 by decreasing magnitude is a cyclic order of (1, 2, 3).
  static void Def_vecteurs_plan(const Coordonnee& V1, Coordonnee& V2, Coordonnee& V3);
  static void Def_vecteurs_plan(const CoordonneeB& V1, CoordonneeB& V2, CoordonneeB& V3);
  static void Def_vecteurs_plan(const CoordonneeH& V1, CoordonneeH& V2, CoordonneeH& V3);
  // V2 becomes V1 / |V1| turned a quarter turn: (-u2, u1); both of dimension 2.
  static void Def_vecteurs_plan(const Coordonnee& V1, Coordonnee& V2);
  static void Def_vecteurs_plan(const CoordonneeB& V1, CoordonneeB& V2);
  static void Def_vecteurs_plan(const CoordonneeH& V1, CoordonneeH& V2);
};

#endif
